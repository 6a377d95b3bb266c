#include "data/migrations.h"

#include "core/apperror.h"

void upgradeSchema(SqlConnection &, int fromVersion, int) {
    throw AppError(QStringLiteral("Unknown migration from %1").arg(fromVersion));
}
