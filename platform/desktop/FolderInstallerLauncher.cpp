/*
 * Stands in for installer launching where installers can never run.
 */
#include "FolderInstallerLauncher.h"

bool FolderInstallerLauncher::launch(const QString &)
{
    return false;
}
