#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

// A home folder of a test's own with a private runtime folder, so that the instance mark, the
// install folder and the registry of the programs the test starts are its own.
class TTestHome {
public:
    TTestHome();

    QString Path() const { return FFolder.path(); }
    // The environment of a program on the X display DisplayName with this home.
    std::vector<std::string> Environment(const std::string& DisplayName) const;

private:
    QTemporaryDir FFolder;
};
