#include "calendar/season.h"

#include <QMetaEnum>

QString seasonName(Season season) {
    return QString::fromLatin1(QMetaEnum::fromType<Season>().valueToKey(int(season)));
}
