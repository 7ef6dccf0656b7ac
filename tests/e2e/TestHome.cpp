/*
 * Makes a temporary home folder with a runtime folder inside it and builds the environment that
 * points programs there; QTemporaryDir removes both when the object goes.
 */
#include "TestHome.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <stdexcept>

TTestHome::TTestHome() {
    // The folder's validity is tested first, so mkdir runs only inside a folder that exists.
    if (!FFolder.isValid() || !QDir(FFolder.path()).mkdir("runtime"))
        throw std::runtime_error("cannot create a home folder");
    // The runtime folder is private to its user, or Qt complains about it.
    QFile::setPermissions(FFolder.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::vector<std::string> TTestHome::Environment(const std::string& DisplayName) const {
    return {std::string("PATH=") + std::getenv("PATH"), "DISPLAY=" + DisplayName,
            "QT_QPA_PLATFORM=xcb", "HOME=" + QFile::encodeName(Path()).toStdString(),
            "XDG_RUNTIME_DIR=" + QFile::encodeName(FFolder.filePath("runtime")).toStdString()};
}
