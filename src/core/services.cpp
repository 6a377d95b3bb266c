/*
 * Keeps the single registry and empties it newest first, so a service outlives those created after
 * it.
 */
#include "core/services.h"

Services &Services::global() {
    static Services services;
    return services;
}

void Services::clear() {
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        auto found = m_entries.find(*it);
        if (found != m_entries.end())
            found->second.instance.reset();
    }
    m_entries.clear();
    m_order.clear();
}
