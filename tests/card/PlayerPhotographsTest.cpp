#include "card/PlayerPhotographs.h"

#include "tests/data/CurrentFolder.h"
#include "tests/data/TempFolder.h"
#include "tests/platform/QtPrinters.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

// The photographs of a pics folder below a current directory of the test's own.
class PlayerPhotographs : public testing::Test {
protected:
    // Puts a JPEG file of a picture of Size at Path.
    void Put(const std::string& Path, QSize Size) const {
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        QImage Picture(Size, QImage::Format_RGB32);
        Picture.fill(Qt::darkCyan);
        Picture.save(&Buffer, "JPG");
        Folder.Write(Path, Bytes.toStdString());
    }

    // Runs the event loop until a photograph is told decoded, ten seconds at the most.
    void WaitForDecoded() {
        QEventLoop Loop;
        QObject::connect(&Photographs, &TPlayerPhotographs::Decoded, &Loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &Loop, &QEventLoop::quit);
        Loop.exec();
    }

    TTempFolder Folder;
    TCurrentFolder Current{Folder.Folder()};
    TPlayerPhotographs Photographs;
};

// The saver's two cards each wait for one photograph; a third one asked for lets the oldest go,
// which is decoded anew when asked for again.
TEST_F(PlayerPhotographs, KeepTheTwoAskedForLast) {
    for (const char* Path : {"pics/A.jpg", "pics/B.jpg", "pics/C.jpg"}) {
        Put(Path, {40, 30});
        EXPECT_FALSE(Photographs.Find(Path)) << Path;
    }
    Photographs.Wait();
    EXPECT_EQ(Photographs.Find("pics/B.jpg")->size(), QSize(40, 30));
    EXPECT_EQ(Photographs.Find("pics/C.jpg")->size(), QSize(40, 30));
    EXPECT_FALSE(Photographs.Find("pics/A.jpg"));
}

// The bytes are read each time: a file changed since its decode is decoded anew.
TEST_F(PlayerPhotographs, DecodeAChangedFileAnew) {
    Put("pics/A.jpg", {40, 30});
    Photographs.Find("pics/A.jpg");
    Photographs.Wait();
    EXPECT_EQ(Photographs.Find("pics/A.jpg")->size(), QSize(40, 30));
    Put("pics/A.jpg", {20, 10});
    EXPECT_FALSE(Photographs.Find("pics/A.jpg"));
    Photographs.Wait();
    EXPECT_EQ(Photographs.Find("pics/A.jpg")->size(), QSize(20, 10));
}

// Told that a photograph is decoded, a card may ask for others at once, which lets the decode
// that tells go.
TEST_F(PlayerPhotographs, MayBeAskedForOthersWhenOneIsDecoded) {
    for (const char* Path : {"pics/A.jpg", "pics/B.jpg", "pics/C.jpg"})
        Put(Path, {40, 30});
    QObject::connect(&Photographs, &TPlayerPhotographs::Decoded, [this](const QString& Path) {
        if (Path == "pics/A.jpg") {
            Photographs.Find("pics/B.jpg");
            Photographs.Find("pics/C.jpg");
        }
    });
    Photographs.Find("pics/A.jpg");
    WaitForDecoded();
    Photographs.Wait();
    EXPECT_EQ(Photographs.Find("pics/C.jpg")->size(), QSize(40, 30));
}

} // namespace
