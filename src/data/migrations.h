#pragma once

class SqlConnection;

// Brings a file from an older schema version up to the current one, step by
// step, on the SQL worker. Throws AppError for a version it cannot upgrade.
void upgradeSchema(SqlConnection &connection, int fromVersion, int toVersion);
