#pragma once

#include "InstallerLauncher.h"
#include "SeamFactory.h"

// The installer the service offers is a program for another operating system: it is never executed here and
// stays in its folder, which the caller shows the user; nothing counts as started.
class FolderInstallerLauncher : public InstallerLauncher
{
public:
    bool canLaunch() const override { return false; }
    bool launch(const QString &installerPath) override;
};

using InstallerLauncherFactory = SeamFactory<InstallerLauncher, FolderInstallerLauncher>;
