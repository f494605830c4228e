/*
 * Holds the one shared replay image and the backup of the player's own values.
 */
#include "replay/replay_data.h"

ReplayImage ReplayData;
ReplayBackupRecord ReplayBackup;
