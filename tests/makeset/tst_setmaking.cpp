// own
#include "photos.h"
#include "setfiles.h"
#include "setmaking.h"

// Qt
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Std
#include <atomic>
#include <thread>

// The making of a whole set, with photos that a fake reader makes up from their names: which
// files become the faces and in what order, how many are needed, and stopping at any photo.

namespace {

// The photos' folder holds empty files of these names; the fake reader refuses every name that
// holds "bad" and waits a moment of its own for each of the others, so the threads finish in
// another order than the folder's.
struct FakePhotos
{
    QTemporaryDir Dir;
    QString Photos = Dir.filePath("Photos");
    QString Into = Dir.filePath("Gfx");
    QString Partners = Dir.filePath("Partners");
    std::atomic<int> Reads { 0 };

    explicit FakePhotos(const QStringList& files, const QStringList& partners = {})
    {
        Make(Photos, files);
        if (!partners.isEmpty())
            Make(Partners, partners);
    }

    static void Make(const QString& folder, const QStringList& files)
    {
        QDir().mkpath(folder);
        for (const QString& file : files) {
            QFile out(QDir(folder).filePath(file));
            out.open(QIODevice::WriteOnly);
        }
    }

    PhotoReader Reader()
    {
        return [this](const QString& path, QString* error, QSize* original,
                   const std::function<bool()>&) {
            ++Reads;
            QThread::usleep(QRandomGenerator::global()->bounded(3000u));
            if (QFileInfo(path).fileName().contains("bad")) {
                *error = QStringLiteral("fake failure");
                return QImage();
            }
            if (original)
                *original = QSize(SetPictureSide, SetPictureSide);
            QImage face(SetPictureSide, SetPictureSide, QImage::Format_RGB888);
            face.fill(Qt::white);
            return face;
        };
    }

    TSetRequest Request(const QString& name = "Family") const
    {
        return { Photos, name, QString(), Into, false, {} };
    }

    // Everything in the folder of sets, hidden entries too.
    QStringList Left() const
    {
        return QDir(Into).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

QStringList Named(const QString& pattern, int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << pattern.arg(n);
    return names;
}

} // namespace

class TestSetMaking : public QObject
{
    Q_OBJECT

private slots:
    void facesAreTheFirstReadablePhotosInOrder_data();
    void facesAreTheFirstReadablePhotosInOrder();
    void tooFewPhotosWriteNothingAndNameEachFailure();
    void refusedNameReadsNoPhoto();
    void stopAtAnyPhotoLeavesNothing_data();
    void stopAtAnyPhotoLeavesNothing();
    void stopReachesAPhotoBeingDecoded();
    void realReaderGivesUpAStoppedPhoto();
    void partnersPairWithTheFacesInOrder_data();
    void partnersPairWithTheFacesInOrder();
};

void TestSetMaking::facesAreTheFirstReadablePhotosInOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<int>("unused");

    const QStringList plain = Named("%1.jpg", 1, 25);
    QTest::newRow("one thread") << plain << 1 << Named("%1", 1, 18) << 7;
    QTest::newRow("six threads") << plain << 6 << Named("%1", 1, 18) << 7;
    // Natural order: 2 before 10; the failures in between are passed over, not counted.
    QStringList mixed = Named("%1.png", 1, 20);
    mixed << "3 bad.png"
          << "11 bad.png"
          << "20 bad.png";
    QStringList taken = Named("%1", 1, 18);
    QTest::newRow("failures among them") << mixed << 4 << taken << 3;
    QTest::newRow("exactly enough") << Named("%1.gif", 1, 18) << 3 << Named("%1", 1, 18) << 0;
}

void TestSetMaking::facesAreTheFirstReadablePhotosInOrder()
{
    QFETCH(QStringList, files);
    QFETCH(int, threads);
    QFETCH(QStringList, faces);
    QFETCH(int, unused);
    FakePhotos photos(files);
    TSetMaking making;
    making.Threads = threads;
    QStringList told;
    making.PhotoRead = [&](const TPhotoOutcome& photo, qsizetype count) {
        QCOMPARE(count, files.size());
        told << QStringLiteral("%1:%2").arg(photo.File).arg(photo.Face);
    };
    const TSetReport report = making.Make(photos.Request(), photos.Reader());
    QVERIFY2(report.Result == TSetResult::Made, qPrintable(report.Error));
    QCOMPARE(report.Unused, unused);
    // Every file tried is told once, in the folder's order, and the faces count up.
    QStringList expected;
    QStringList sorted = files;
    SortNaturally(sorted);
    int face = 0;
    for (const QString& file : sorted.mid(0, files.size() - unused))
        expected << QStringLiteral("%1:%2").arg(file).arg(file.contains("bad") ? 0 : ++face);
    QCOMPARE(told, expected);
    QFile names(QDir(report.Folder).filePath("names.txt"));
    QVERIFY(names.open(QIODevice::ReadOnly));
    QCOMPARE(names.readAll(), NamesFileText(faces));
    QCOMPARE(photos.Left(), QStringList { "Family" });
}

void TestSetMaking::tooFewPhotosWriteNothingAndNameEachFailure()
{
    QStringList files = Named("%1.jpg", 1, 12);
    files << Named("%1 bad.jpg", 13, 17);
    FakePhotos photos(files);
    TSetMaking making;
    const TSetReport report = making.Make(photos.Request(), photos.Reader());
    QVERIFY(report.Result == TSetResult::TooFew);
    QCOMPARE(report.Faces(), 12);
    const QString text = TooFewText(report);
    QVERIFY2(text.startsWith("12 of the 18 pictures needed: these 5 files could not be read:"),
        qPrintable(text));
    for (int n = 13; n <= 17; ++n)
        QVERIFY2(
            text.contains(QStringLiteral("%1 bad.jpg: fake failure").arg(n)), qPrintable(text));
    QCOMPARE(photos.Left(), QStringList {});
}

void TestSetMaking::refusedNameReadsNoPhoto()
{
    FakePhotos photos(Named("%1.jpg", 1, 18));
    for (const QString& name : { QStringLiteral(".hidden"), QStringLiteral("a/b"), QString() }) {
        TSetMaking making;
        const TSetReport report = making.Make(photos.Request(name), photos.Reader());
        QVERIFY(report.Result == TSetResult::Refused);
        QVERIFY2(report.Error.contains(NameRefusal(name)), qPrintable(report.Error));
    }
    // A set of the name already there is refused before any photo as well.
    QVERIFY(QDir().mkpath(QDir(photos.Into).filePath("Family")));
    TSetMaking making;
    const TSetReport report = making.Make(photos.Request(), photos.Reader());
    QVERIFY(report.Result == TSetResult::Refused);
    QCOMPARE(photos.Reads.load(), 0);
}

void TestSetMaking::stopAtAnyPhotoLeavesNothing_data()
{
    QTest::addColumn<int>("photo");
    QTest::addColumn<int>("file");
    QTest::newRow("first photo") << 1 << 0;
    QTest::newRow("ninth photo") << 9 << 0;
    QTest::newRow("last photo") << 18 << 0;
    QTest::newRow("first file written") << 0 << 1;
    QTest::newRow("names, the last file") << 0 << FaceCount + 2;
}

void TestSetMaking::stopAtAnyPhotoLeavesNothing()
{
    QFETCH(int, photo);
    QFETCH(int, file);
    FakePhotos photos(Named("%1.jpg", 1, 24));
    TSetMaking making;
    making.Threads = 3;
    int told = 0;
    making.PhotoRead = [&](const TPhotoOutcome& outcome, qsizetype) {
        ++told;
        if (outcome.Face == photo)
            making.Stop();
    };
    making.FileWritten = [&](int done, int) {
        if (done == file)
            making.Stop();
    };
    const TSetReport report = making.Make(photos.Request(), photos.Reader());
    QVERIFY(report.Result == TSetResult::Stopped);
    // No photo after the one stopped at is told of.
    QCOMPARE(told, photo > 0 ? photo : FaceCount);
    QCOMPARE(photos.Left(), QStringList {});
    QVERIFY(!QFileInfo::exists(QDir(photos.Into).filePath("Family")));
}

void TestSetMaking::stopReachesAPhotoBeingDecoded()
{
    // A photo that takes as long as it is let: only the stop handed to the reader ends it.
    FakePhotos photos(Named("%1.jpg", 1, 18));
    QSemaphore decoding;
    TSetMaking making;
    const PhotoReader endless
        = [&](const QString&, QString* error, QSize*, const std::function<bool()>& stopped) {
              decoding.release();
              while (!stopped())
                  QThread::msleep(1);
              *error = "stopped";
              return QImage();
          };
    TSetReport report;
    std::thread maker([&] { report = making.Make(photos.Request(), endless); });
    decoding.acquire();
    making.Stop();
    maker.join();
    QVERIFY(report.Result == TSetResult::Stopped);
    QCOMPARE(photos.Left(), QStringList {});
}

void TestSetMaking::realReaderGivesUpAStoppedPhoto()
{
    // The photo's decoder finds its data run dry once the stop is asked for, before the end.
    QTemporaryDir dir;
    const QString path = dir.filePath("large.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Photos::Encoded(Photos::Banded(3000, 2000, Qt::red), "PNG"));
    file.close();
    QString error;
    QVERIFY(!MakeSetPicture(path, &error).isNull());
    int asked = 0;
    const QImage stopped = MakeSetPicture(path, &error, nullptr, [&] { return ++asked > 2; });
    QVERIFY(stopped.isNull());
    QVERIFY(asked > 2);
}

void TestSetMaking::partnersPairWithTheFacesInOrder_data()
{
    QTest::addColumn<QStringList>("partners");
    // Which folder is asked for as the partners': "own", or the photos' or the sets' folder.
    QTest::addColumn<QString>("folder");
    // The partner at which Stop is called; 0 for none.
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<int>("result");
    // The partners' names in names.txt when made, else what the report's text must hold.
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    const auto made = int(TSetResult::Made);
    const auto tooFew = int(TSetResult::TooFew);
    QStringList enough = Named("p%1.jpg", 1, 20);
    enough << "p4 bad.jpg";
    QTest::newRow("complete, a failure passed over")
        << enough << "own" << 0 << made << Named("p%1", 1, 18);
    QTest::newRow("one too few") << Named("p%1.jpg", 1, 17) << "own" << 0 << tooFew
                                 << QStringList { "17 of the 18 pictures needed: the folder holds "
                                                  "no more pictures." };
    QStringList unreadable = Named("p%1.jpg", 1, 17);
    unreadable << "p9 bad.jpg";
    QTest::newRow("an unreadable partner")
        << unreadable << "own" << 0 << tooFew
        << QStringList { "17 of the 18 pictures needed: these 1 files could not be read:",
               "p9 bad.jpg: fake failure" };
    QTest::newRow("the photos' folder")
        << none << "photos" << 0 << int(TSetResult::Refused) << QStringList { "partner" };
    QTest::newRow("the sets' folder")
        << none << "into" << 0 << int(TSetResult::Refused) << QStringList { "partner" };
    QTest::newRow("stop during partners")
        << Named("p%1.jpg", 1, 18) << "own" << 5 << int(TSetResult::Stopped) << none;
}

void TestSetMaking::partnersPairWithTheFacesInOrder()
{
    QFETCH(QStringList, partners);
    QFETCH(QString, folder);
    QFETCH(int, stopAt);
    QFETCH(int, result);
    QFETCH(QStringList, expected);
    FakePhotos photos(Named("%1.jpg", 1, 18), partners);
    QDir().mkpath(photos.Into);
    TSetRequest request = photos.Request();
    request.Partners = folder == "photos" ? photos.Photos
        : folder == "into"                ? photos.Into
                                          : photos.Partners;
    TSetMaking making;
    making.Threads = 3;
    QStringList toldPartners;
    making.PhotoRead = [&](const TPhotoOutcome& photo, qsizetype) {
        if (!photo.Partner)
            return;
        toldPartners << QStringLiteral("%1:%2").arg(photo.File).arg(photo.Face);
        if (stopAt > 0 && photo.Face == stopAt)
            making.Stop();
    };
    const TSetReport report = making.Make(request, photos.Reader());
    QCOMPARE(int(report.Result), result);
    if (result != int(TSetResult::Made)) {
        QCOMPARE(photos.Left(), QStringList {});
        if (result == int(TSetResult::Refused))
            QCOMPARE(photos.Reads.load(), 0);
        const QString text = result == int(TSetResult::TooFew) ? TooFewText(report) : report.Error;
        for (const QString& part : expected)
            QVERIFY2(text.contains(part), qPrintable(text));
        // No partner after the one stopped at is told of.
        if (stopAt > 0)
            QCOMPARE(toldPartners.size(), stopAt);
        return;
    }
    // Face k's partner is the k-th readable partner photo, each told in the folder's order.
    QCOMPARE(toldPartners.size(), qsizetype(FaceCount) + 1);
    QCOMPARE(toldPartners.first(), QStringLiteral("p1.jpg:1"));
    QVERIFY(toldPartners.contains("p4 bad.jpg:0"));
    QCOMPARE(report.PartnersUnused, partners.size() - toldPartners.size());
    QFile names(QDir(report.Folder).filePath("names.txt"));
    QVERIFY(names.open(QIODevice::ReadOnly));
    QCOMPARE(names.readAll(), NamesFileText(Named("%1", 1, 18), expected));
    for (int face = 1; face <= FaceCount; ++face)
        QVERIFY(QFileInfo::exists(PartnerPath(report.Folder + '/', face)));
    QCOMPARE(photos.Left(), QStringList { "Family" });
}

QTEST_GUILESS_MAIN(TestSetMaking)
#include "tst_setmaking.moc"
