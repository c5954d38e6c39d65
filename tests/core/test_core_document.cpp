/*
 * Checks that cloze passages survive the trip to document bytes and files and back, and that
 * damaged or oversized files are turned away. The helpers build passages with Tokenizer and
 * ClozeOps and encode them with ClozeDocument. RawDoc writes a document field by field through
 * DocumentCodec, so each field can be set to a wrong value on its own. The tests cover exact
 * bytes, round trips, clamping of options, header rules, damaged input, pictures through JpegCodec
 * and stored strings read by WordListFiles. The last tests bound resources through PeakMemory,
 * WorkMeasures and SmallDisk, and skip when the system offers no measure or no mount.
 */
#include "core/ClozeDataClass.h"
#include "core/ClozeDocument.h"
#include "core/ClozeOps.h"
#include "core/DocumentCodec.h"
#include "core/JpegCodec.h"
#include "core/Tokenizer.h"
#include "core/WordListFiles.h"

#include "PeakMemory.h"
#include "WorkMeasures.h"
#include "SmallDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <utility>

#include <turbojpeg.h>

namespace {

// Uses an accented word, guillemets, an apostrophe, a line break and a character outside the Basic
// Multilingual Plane. It removes word 3 so there is at least one gap. After Reset the three
// options are 3, 0 and 0; they are set here to 2, 4 and 1, so comparePassages notices any option a
// round trip loses.
ClozeDataClass samplePassage()
{
    ClozeDataClass p;
    p.Reset();
    Tokenizer::ParseText(p, QStringLiteral("Der Bär aß «Brei», don't stop!\nNext line \U0001F600 end.\n"));
    ClozeOps::RemoveNthWord(p, 3);
    p.Randomize = 2;
    p.DummyWordCount = 4.0;
    p.MissingWordDisplayOptions = 1;
    return p;
}

// Compares the three counters, the five lists and the three options. A failing QCOMPARE returns
// only from this helper, but QtTest still marks the calling test as failed.
void comparePassages(const ClozeDataClass &a, const ClozeDataClass &b)
{
    QCOMPARE(a.TotalWordCount, b.TotalWordCount);
    QCOMPARE(a.RemovedWordCount, b.RemovedWordCount);
    QCOMPARE(a.SelectedWordCount, b.SelectedWordCount);
    QCOMPARE(a.Words, b.Words);
    QCOMPARE(a.EditedWords, b.EditedWords);
    QCOMPARE(a.TaggedWords, b.TaggedWords);
    QCOMPARE(a.WordStatus, b.WordStatus);
    QCOMPARE(a.WordPositions, b.WordPositions);
    QCOMPARE(a.Randomize, b.Randomize);
    QCOMPARE(a.DummyWordCount, b.DummyWordCount);
    QCOMPARE(a.MissingWordDisplayOptions, b.MissingWordDisplayOptions);
}

// Words are counted from index 1 (Words.size() is TotalWordCount + 1 in
// everyChangedByteIsReadSafely), so an empty passage keeps just slot 0 in each of its five lists.
bool isEmptyPassage(const ClozeDataClass &p)
{
    return p.TotalWordCount == 0 && p.RemovedWordCount == 0 && p.SelectedWordCount == 0
        && p.Words.size() == 1 && p.EditedWords.size() == 1 && p.TaggedWords.size() == 1
        && p.WordStatus.size() == 1 && p.WordPositions.size() == 1;
}

// On failure this only logs the message and returns whatever Encode left in out, so the mismatch
// shows in the caller's comparison.
QByteArray encode(const ClozeDataClass &p, const QImage &picture = QImage())
{
    QByteArray out;
    const CoreResult r = ClozeDocument::Encode(p, picture, out);
    if (!r.ok())
        qWarning() << r.message;
    return out;
}

// A passage whose document takes at least `bytes` bytes.
ClozeDataClass passageOfAbout(qsizetype bytes, const QString &word)
{
    QString text;
    ClozeDataClass p;
    // Each pass adds the word and a space, then parses from scratch eight copies of the text so
    // far. Reset first keeps earlier passes out, and the loop stops at the first passage whose
    // encoding reaches the size asked for.
    do {
        text += word + QStringLiteral(" ");
        p.Reset();
        Tokenizer::ParseText(p, text.repeated(8));
        // A removed word gives the document a gap, like a passage a user has worked on.
        ClozeOps::RemoveNthWord(p, 3);
    } while (encode(p).size() < bytes);
    return p;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing file reads as "<missing>" rather than as empty bytes, so it cannot pass for an
    // empty file that was kept.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The picture is 24 × 16. Columns 0 to 11 are opaque blue (20, 60, 200). The rest is red (200, 40,
// 40), or fully transparent when withAlpha is set. Tests sample (3, 8) for the left half and (20,
// 8) or (20, 12) for the right.
QImage smallPicture(bool withAlpha = false)
{
    QImage img(24, 16, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(withAlpha ? QColor(0, 0, 0, 0) : QColor(200, 40, 40));
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 16; ++y)
            img.setPixelColor(x, y, QColor(20, 60, 200));
    return img;
}

// A document built field by field with the document codec, so that damaged files
// can be written on purpose.
struct RawDoc
{
    // The defaults make a valid document: header, options 3, 0, 0 as after Reset, three tokens and
    // two candidates ("a" at position 1 and "b" at 3). Only "b" is flagged as removed, so its
    // shown token is the gap marker.
    QByteArray header = "Oblenta v3";
    int64_t options[3] = {3, 0, 0};
    int64_t t = 3, r = 2;
    QList<QByteArray> words{"a", " ", "b"};
    QList<QByteArray> shown{"a", " ", "{1}________________"};
    QList<bool> flags{false, true};
    QList<int64_t> positions{1, 3};
    // When false, no picture length is written at all, and the document ends after the positions.
    bool picture = false;
    int64_t pictureLength = 0;
    QByteArray pictureBytes;

    // Writes in file order: header string, three options, token count and candidate count as
    // 16-bit numbers, the word strings, the shown strings, one flag per candidate, one position
    // per candidate, and then an optional 32-bit picture length and the picture bytes. Counts and
    // lists are written independently, so a count out of step with its list makes a damaged file.
    QByteArray bytes() const
    {
        QByteArray out;
        DocumentCodec::Writer w(out);
        w.putString(header);
        for (int64_t o : options)
            w.putInt16(o);
        w.putInt16(t);
        w.putInt16(r);
        for (const auto &s : words)
            w.putString(s);
        for (const auto &s : shown)
            w.putString(s);
        for (bool f : flags)
            w.putFlag(f);
        for (int64_t q : positions)
            w.putInt16(q);
        if (picture) {
            w.putInt32(pictureLength);
            w.putBytes(pictureBytes);
        }
        return out;
    }
};

} // namespace

class TestCoreDocument : public QObject
{
    Q_OBJECT
private slots:
    void versionAndHeader()
    {
        QCOMPARE(ClozeDocument::GetVersion(), QStringLiteral("3"));
        QCOMPARE(ClozeDocument::HeaderText(), QByteArray("Oblenta v3"));
    }

    // Numbers are stored most significant byte first, with negatives in two's complement (-2 is
    // fffe, -1 is ffffffff), and they read back with their sign. After all 12 bytes are used, a
    // further 16-bit read fails instead of making up a value.
    void codecIsBigEndian()
    {
        QByteArray out;
        DocumentCodec::Writer w(out);
        w.putInt16(0x1234);
        w.putInt16(-2);
        w.putInt32(0x01020304);
        w.putInt32(-1);
        QCOMPARE(out.toHex(), QByteArray("1234fffe01020304ffffffff"));
        DocumentCodec::Reader in(out);
        int64_t a = 0, b = 0, c = 0, d = 0, e = 0;
        QVERIFY(in.getInt16(a) && in.getInt16(b) && in.getInt32(c) && in.getInt32(d));
        QCOMPARE(a, 0x1234);
        QCOMPARE(b, -2);
        QCOMPARE(c, 0x01020304);
        QCOMPARE(d, -1);
        QVERIFY(!in.getInt16(e));
        QVERIFY(in.atEnd());
    }

    // "Hi\n" gives two tokens, "Hi" and the line break, and UpdateWordStatus turns word 1 into a
    // gap. Traced: a length byte 10 and the header; options 0003 0000 0000; 2 tokens; 1 candidate;
    // the words "Hi" and the marker "^^"; the shown tokens, a 19-byte gap marker and "^^"; flag
    // byte 1; position 0001.
    void exactBytesOfSmallDocument()
    {
        ClozeDataClass p;
        p.Reset(); // player options 3, 0, 0
        Tokenizer::ParseText(p, QStringLiteral("Hi\n"));
        QVERIFY(ClozeOps::UpdateWordStatus(p, 1));

        QByteArray expected;
        expected += char(10);
        expected += "Oblenta v3";
        expected += QByteArray::fromHex("0003" "0000" "0000" "0002" "0001");
        expected += char(2);
        expected += "Hi";
        expected += char(2);
        expected += "^^";
        expected += char(19);
        expected += "{1}________________";
        expected += char(2);
        expected += "^^";
        expected += char(1);
        expected += QByteArray::fromHex("0001");
        QCOMPARE(encode(p).toHex(), expected.toHex());
    }

    // A passage that was never Reset encodes to the 11-byte header string followed by five 16-bit
    // zeros: three options, no tokens, no candidates.
    void emptyPassage()
    {
        ClozeDataClass p;
        const QByteArray bytes = encode(p);
        QCOMPARE(bytes, QByteArray("\x0aOblenta v3", 11) + QByteArray(10, '\0'));
        ClozeDataClass back;
        const auto r = ClozeDocument::Decode(bytes, back);
        QVERIFY(r.ok());
        QVERIFY(isEmptyPassage(back));
        QVERIFY(!r.hasPicture());
    }

    void roundTripWithoutPicture()
    {
        const ClozeDataClass p = samplePassage();
        QVERIFY(p.SelectedWordCount > 0);
        const QByteArray bytes = encode(p);
        ClozeDataClass back;
        // Reset gives back options 3, 0, 0, which differ from the sample's 2, 4, 1, so the
        // comparison shows the options came from the bytes.
        back.Reset();
        const auto r = ClozeDocument::Decode(bytes, back);
        QVERIFY(r.ok());
        QVERIFY(!r.hasPicture());
        comparePassages(back, p);
    }

    // A typed "^^" is stored as the same bytes as a line break, so it reads back as "\n". It comes
    // back that way both as word 3 and as candidate 2, after "a".
    void markerTextReadsBackAsLineBreak()
    {
        ClozeDataClass p;
        Tokenizer::ParseText(p, QStringLiteral("a ^^ b"));
        QCOMPARE(p.Words[3], QStringLiteral("^^"));
        ClozeDataClass back;
        QVERIFY(ClozeDocument::Decode(encode(p), back).ok());
        QCOMPARE(back.Words[3], QStringLiteral("\n"));
        QCOMPARE(back.TaggedWords[2], QStringLiteral("\n"));
    }

    // A word that starts with U+FEFF (text pasted from files joined together) keeps
    // it through saving and opening.
    void byteOrderMarkInsideAWordReadsBack()
    {
        ClozeDataClass p;
        Tokenizer::ParseText(p, QStringLiteral("one \uFEFFtwo"));
        // The tokenizer keeps the mark as part of the word, so the round trip below tests the
        // codec and not the tokenizer.
        QCOMPARE(p.Words[3], QStringLiteral("\uFEFFtwo"));
        ClozeDataClass back;
        QVERIFY(ClozeDocument::Decode(encode(p), back).ok());
        comparePassages(back, p);
    }

    // Stored strings are UTF-8. Bytes that are not, an unfinished sequence at the
    // very end included, read as replacement characters; byte-order marks at the
    // start stay part of the word. Document tokens and word-list records read alike.
    void storedStringsDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("cat") << QStringLiteral("cat");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("accented") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00E9");
        QTest::newRow("unfinished at the end") << QByteArray("caf\xE9") << QStringLiteral("caf\uFFFD");
        QTest::newRow("unfinished alone") << QByteArray("\xE9") << QStringLiteral("\uFFFD");
        // F0 9F 98 are the first three bytes of a four-byte sequence. Each of them becomes its own
        // replacement character, not one for the whole.
        QTest::newRow("cut four-byte sequence, one per byte")
            << QByteArray("ok\xF0\x9F\x98") << QStringLiteral("ok\uFFFD\uFFFD\uFFFD");
        QTest::newRow("invalid inside") << QByteArray("\xFFx") << QStringLiteral("\uFFFDx");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFtwo") << QStringLiteral("\uFEFFtwo");
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx")
                                              << QStringLiteral("\uFEFF\uFEFFx");
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringLiteral("\uFEFF");
        // Only the exact two-character marker stands for a line break. Longer or shorter runs of
        // carets stay as written.
        QTest::newRow("marker with more") << QByteArray("^^^") << QStringLiteral("^^^");
        QTest::newRow("marker's first half") << QByteArray("^") << QStringLiteral("^");
    }
    // The same bytes go through three readers: decodeText directly, the first word and shown token
    // of a RawDoc, and the first record of a word list. In the RawDoc the token is also candidate
    // 1 at position 1, so it lands in TaggedWords[1] as well.
    void storedStringsDecode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DocumentCodec::decodeText(bytes), text);

        RawDoc doc;
        doc.words[0] = bytes;
        doc.shown[0] = bytes;
        ClozeDataClass p;
        QVERIFY(ClozeDocument::Decode(doc.bytes(), p).ok());
        QCOMPARE(p.Words[1], text);
        QCOMPARE(p.EditedWords[1], text);
        QCOMPARE(p.TaggedWords[1], text);
        // The next token still reads as a space, so an empty or malformed string does not shift
        // the fields after it.
        QCOMPARE(p.Words[2], QStringLiteral(" "));

        QByteArray list;
        // A word-list record is a length byte followed by the bytes; "\x01z" appends a second
        // record holding "z".
        list += char(bytes.size());
        list += bytes;
        list += QByteArray("\x01z");
        const WordListFiles::ReadResult read = WordListFiles::DecodeList(list);
        QVERIFY(read.ok());
        QCOMPARE(read.words, (QStringList{text, QStringLiteral("z")}));
    }

    // The writer stores each token as its UTF-8 form (a line break as the marker):
    // every kind of text gives the same bytes as converting it on its own.
    void tokensStoredAsTheirUtf8()
    {
        // Lone surrogates at the start and end of a token, an empty token and three tokens of
        // exactly 255 UTF-8 bytes (255 'a', 85 euro signs, 127 é plus x) test the edges of the
        // conversion. The expected bytes come from toUtf8, so the writer must convert exactly as
        // it does.
        const QStringList tokens{QStringLiteral("plain"), QStringLiteral("\n"), QStringLiteral("\u00FCber"),
                                 QStringLiteral("\uFEFFbom"), QStringLiteral("\U0001F600"),
                                 QString(1, QChar(0xD800)) + QStringLiteral("lone"), QStringLiteral("end")
                                     + QChar(0xDC00),
                                 QString(), QString(255, u'a'), QString(85, QChar(0x20AC)),
                                 QString(127, QChar(0xE9)) + QStringLiteral("x")};
        ClozeDataClass p;
        p.Reset();
        RawDoc doc;
        // There are no candidates (r = 0), so the flag and position lists stay empty and only the
        // token strings are compared.
        doc.t = tokens.size();
        doc.r = 0;
        doc.words.clear();
        doc.shown.clear();
        doc.flags.clear();
        doc.positions.clear();
        for (const QString &token : tokens) {
            p.Words.append(token);
            p.EditedWords.append(token + QStringLiteral("!"));
            // A line break is the only token not stored as its own UTF-8; it becomes the marker.
            const QByteArray stored = token == QStringLiteral("\n") ? QByteArray("^^") : token.toUtf8();
            QVERIFY(stored.size() <= 255);
            doc.words.append(stored);
            doc.shown.append((token + QStringLiteral("!")).toUtf8());
        }
        // The shown token of the longest ones no longer fits: shorten them again.
        for (int k = 0; k < tokens.size(); ++k) {
            // Adding "!" pushes the three 255-byte tokens to 256 bytes, one more than a length
            // byte can give, so their shown tokens are set to "{1}" in both the passage and the
            // expected bytes.
            if (doc.shown[k].size() > 255) {
                // The passage's lists start at slot 1 and RawDoc's at 0, hence k + 1.
                p.EditedWords[k + 1] = QStringLiteral("{1}");
                doc.shown[k] = "{1}";
            }
        }
        p.TotalWordCount = tokens.size();
        // The options are copied from the passage, so only the token bytes can make the two
        // encodings differ; the cast truncates DummyWordCount as the writer does.
        doc.options[0] = p.Randomize;
        doc.options[1] = int64_t(p.DummyWordCount);
        doc.options[2] = p.MissingWordDisplayOptions;
        QCOMPARE(encode(p).toHex(), doc.bytes().toHex());
    }

    void roundTripWithPictureThroughFiles()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("doc.clztext"));
        const ClozeDataClass p = samplePassage();
        const QImage picture = smallPicture();
        QVERIFY(ClozeDocument::SaveCloze(file, p, picture).ok());

        ClozeDataClass back;
        back.Reset();
        const auto r = ClozeDocument::LoadCloze(file, back);
        QVERIFY(r.ok());
        QVERIFY(r.hasPicture());
        QCOMPARE(r.picture.size(), picture.size());
        // The picture goes through JPEG, so the colours are checked within 8 of their value in
        // each half, not exactly.
        const QColor left = r.picture.pixelColor(3, 8), right = r.picture.pixelColor(20, 8);
        QVERIFY(qAbs(left.blue() - 200) < 8 && qAbs(right.red() - 200) < 8);
        QCOMPARE(back.Words, p.Words);
        QCOMPARE(back.EditedWords, p.EditedWords);
        QCOMPARE(back.SelectedWordCount, p.SelectedWordCount);
    }

    // A picture far larger than its passage: the file is read past the passage once
    // the picture length takes it exactly to its end, and not when it does not.
    void largePictureAfterShortPassage_data()
    {
        QTest::addColumn<int>("extraBytes"); // after the picture
        QTest::addColumn<bool>("read");
        QTest::newRow("whole") << 0 << true;
        QTest::newRow("a byte after the picture") << 1 << false;
        QTest::newRow("a byte short") << -1 << false;
    }
    void largePictureAfterShortPassage()
    {
        QFETCH(int, extraBytes);
        QFETCH(bool, read);
        // The pattern barely compresses, so the JPEG exceeds 100 kB, which the check below makes
        // sure of.
        QImage busy(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < busy.height(); ++y)
            for (int x = 0; x < busy.width(); ++x)
                busy.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        RawDoc doc;
        doc.picture = true;
        doc.pictureBytes = JpegCodec::Encode(busy);
        doc.pictureLength = doc.pictureBytes.size();
        QVERIFY(doc.pictureLength > 100 * 1000);
        QByteArray bytes = doc.bytes();
        // A positive extraBytes appends junk after the picture. -1 drops the picture's last byte,
        // so the stated length points one byte past the end.
        if (extraBytes > 0)
            bytes.append(QByteArray(extraBytes, 'x'));
        else
            bytes.chop(-extraBytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.clztext"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        ClozeDataClass p;
        p.Reset();
        const auto r = ClozeDocument::LoadCloze(path, p);
        QCOMPARE(r.ok(), read);
        QCOMPARE(r.hasPicture(), read);
        if (read)
            QCOMPARE(r.picture.size(), busy.size());
        // A refused file leaves the passage empty, not holding the three tokens read before the
        // picture.
        QCOMPARE(p.TotalWordCount, read ? 3 : 0);
    }

    // JPEG has no alpha channel. The transparent right half must come back near white (every
    // channel above 245), not black.
    void transparencyFlattenedOntoWhite()
    {
        const QImage img = JpegCodec::Decode(JpegCodec::Encode(smallPicture(true)));
        QVERIFY(!img.isNull());
        const QColor c = img.pixelColor(20, 8);
        QVERIFY(c.red() > 245 && c.green() > 245 && c.blue() > 245);
    }

    // With a device pixel ratio of 2, the logical size is 12 × 8. The encoded picture keeps all 24
    // × 16 pixels, and the red half is still red.
    void highDensityPictureKeepsAllItsPixels()
    {
        QImage picture = smallPicture();
        picture.setDevicePixelRatio(2.0);
        const QImage img = JpegCodec::Decode(JpegCodec::Encode(picture));
        QCOMPARE(img.size(), picture.size());
        QVERIFY(qAbs(img.pixelColor(20, 12).red() - 200) < 8);
    }

    void cmykPictureDecodesInColour()
    {
        // A four-colour JPEG (as print-oriented programs write them), stored with the
        // usual inverted CMYK values: a red left half and a blue right half.
        const int w = 16, h = 8;
        // With inverted CMYK, each colour comes out as the stored value times K over 255. With K
        // 200: 255 × 200 / 255 = 200 and 51 × 200 / 255 = 40, which gives the two colours named
        // below.
        QByteArray cmyk(w * h * 4, '\0');
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                char *px = cmyk.data() + (y * w + x) * 4;
                const bool red = x < w / 2; // RGB 200,40,40 or 40,40,200
                px[0] = char(red ? 255 : 51);
                px[1] = char(51);
                px[2] = char(red ? 51 : 255);
                px[3] = char(200);
            }
        }
        tjhandle handle = tjInitCompress();
        QVERIFY(handle);
        unsigned char *jpegBuf = nullptr;
        unsigned long jpegSize = 0;
        // No chroma subsampling and quality 100, so each half keeps its colour closely through
        // compression.
        const int rc = tjCompress2(handle, reinterpret_cast<const unsigned char *>(cmyk.constData()),
                                   w, w * 4, h, TJPF_CMYK, &jpegBuf, &jpegSize, TJSAMP_444, 100, 0);
        QByteArray jpeg;
        // The buffer is copied only when compression succeeded; TurboJPEG allocated it, so tjFree
        // releases it.
        if (rc == 0)
            jpeg = QByteArray(reinterpret_cast<const char *>(jpegBuf), qsizetype(jpegSize));
        tjFree(jpegBuf);
        tjDestroy(handle);
        QVERIFY(!jpeg.isEmpty());

        const QImage img = JpegCodec::Decode(jpeg);
        QCOMPARE(img.size(), QSize(w, h));
        const QColor left = img.pixelColor(2, 4), right = img.pixelColor(13, 4);
        QVERIFY2(qAbs(left.red() - 200) < 8 && qAbs(left.green() - 40) < 8 && qAbs(left.blue() - 40) < 8,
                 qPrintable(left.name()));
        QVERIFY2(qAbs(right.red() - 40) < 8 && qAbs(right.green() - 40) < 8 && qAbs(right.blue() - 200) < 8,
                 qPrintable(right.name()));
    }

    // Each option is kept in its own range on writing: Randomize at most 3, dummy words at most
    // 32767 (7fff), the hint at most 2. Negative values, NaN and infinity all become 0, and a
    // fraction is cut off, so 2.9 is stored as 2.
    void optionsClampedOnWriting_data()
    {
        QTest::addColumn<qint64>("randomize");
        QTest::addColumn<double>("dummy");
        QTest::addColumn<qint64>("hint");
        QTest::addColumn<QByteArray>("stored"); // hex of fields 2 to 4
        QTest::newRow("in range, fraction truncated") << qint64(2) << 2.9 << qint64(1) << QByteArray("000200020001");
        QTest::newRow("too high") << qint64(7) << 1e9 << qint64(5) << QByteArray("00037fff0002");
        QTest::newRow("negative") << qint64(-1) << -3.5 << qint64(-9) << QByteArray("000000000000");
        QTest::newRow("NaN") << qint64(0) << std::nan("") << qint64(0) << QByteArray("000000000000");
        QTest::newRow("infinite") << qint64(0) << std::numeric_limits<double>::infinity()
                                  << qint64(0) << QByteArray("000000000000");
    }
    void optionsClampedOnWriting()
    {
        QFETCH(qint64, randomize);
        QFETCH(double, dummy);
        QFETCH(qint64, hint);
        QFETCH(QByteArray, stored);
        ClozeDataClass p;
        p.Randomize = randomize;
        p.DummyWordCount = dummy;
        p.MissingWordDisplayOptions = hint;
        const QByteArray bytes = encode(p);
        // The options start after the 1-byte length and the 10 header bytes; each of the three
        // takes 2 bytes.
        QCOMPARE(bytes.mid(11, 6).toHex(), stored);
    }

    void dummyWordsReadBackAsWholeNumber()
    {
        ClozeDataClass p;
        p.DummyWordCount = 2.9;
        ClozeDataClass back;
        QVERIFY(ClozeDocument::Decode(encode(p), back).ok());
        QCOMPARE(back.DummyWordCount, 2.0);
    }

    // Under the Document rule "x3y" is accepted, so a 3 anywhere in the header is enough. The
    // Sample rule accepts the exact header and "Oblenta v3.1.5" but not "x3y". Neither rule
    // accepts "Oblenta v2" or an empty header.
    void headerRules_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("sample");
        QTest::newRow("Oblenta v3") << QByteArray("Oblenta v3") << true << true;
        QTest::newRow("Oblenta v2") << QByteArray("Oblenta v2") << false << false;
        QTest::newRow("digit 3 anywhere") << QByteArray("x3y") << true << false;
        QTest::newRow("longer sample header") << QByteArray("Oblenta v3.1.5") << true << true;
        QTest::newRow("empty") << QByteArray() << false << false;
    }
    void headerRules()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, document);
        QFETCH(bool, sample);
        RawDoc raw;
        raw.header = header;
        for (const auto rule : {ClozeDocument::HeaderRule::Document, ClozeDocument::HeaderRule::Sample}) {
            const bool accept = rule == ClozeDocument::HeaderRule::Document ? document : sample;
            ClozeDataClass p;
            // The count is set beforehand, so the test can see that a refused header clears the
            // passage rather than leaving it as it was.
            p.SelectedWordCount = 5;
            const auto r = ClozeDocument::Decode(raw.bytes(), p, rule);
            QCOMPARE(r.ok(), accept);
            if (!accept) {
                QCOMPARE(r.status, CoreResult::WrongVersion);
                QCOMPARE(r.styleCode, MessageStyle::Stop);
                QCOMPARE(r.message,
                         QStringLiteral("This file is either not a Oblenta v3 file.\n\nIf it was "
                                        "created by an older version, select Import Old Cloze "
                                        "Files from the File Menu."));
                QCOMPARE(p.SelectedWordCount, 0);
                QCOMPARE(p.TotalWordCount, 0);
            }
        }
    }

    // Both candidates are flagged, though the shown token at position 3 is the plain word. The
    // selected count is taken from the flags (2), and the shown token is kept as stored.
    void selectedCountFollowsFlagsNotShownTokens()
    {
        RawDoc raw;
        raw.shown = {"a", " ", "b"}; // the gap's shown token is not a marker
        raw.flags = {true, true};
        ClozeDataClass p;
        QVERIFY(ClozeDocument::Decode(raw.bytes(), p).ok());
        QCOMPARE(p.SelectedWordCount, 2);
        QCOMPARE(p.EditedWords[3], QStringLiteral("b")); // kept as stored
        QCOMPARE(p.TaggedWords[1], QStringLiteral("a"));
        QCOMPARE(p.TaggedWords[2], QStringLiteral("b"));
    }

    void pictureLengthZeroOrUndecodable_data()
    {
        QTest::addColumn<QByteArray>("pictureBytes");
        QTest::newRow("length 0") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("hello, world");
    }
    // A picture length of 0, or bytes that are no JPEG, still give a readable document of three
    // tokens without a picture.
    void pictureLengthZeroOrUndecodable()
    {
        QFETCH(QByteArray, pictureBytes);
        RawDoc raw;
        raw.picture = true;
        raw.pictureLength = pictureBytes.size();
        raw.pictureBytes = pictureBytes;
        ClozeDataClass p;
        const auto r = ClozeDocument::Decode(raw.bytes(), p);
        QVERIFY(r.ok());
        QVERIFY(!r.hasPicture());
        QCOMPARE(p.TotalWordCount, 3);
    }

    // A picture cut short or declaring more than its bytes hold is not decoded: the
    // document opens whole, without its picture, as with bytes that are no picture.
    void damagedPictureLeavesDocumentWithoutPicture_data()
    {
        QTest::addColumn<QByteArray>("pictureBytes");
        QImage busy(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                busy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
        const QByteArray jpeg = JpegCodec::Encode(busy);
        QTest::newRow("cut after two thirds") << jpeg.left(jpeg.size() * 2 / 3);
        QByteArray huge = jpeg;
        // In a baseline frame header (FF C0), the 16-bit height sits five and six bytes after the
        // marker and the width right after it. Both are set to 0x2000 while the data stays that of
        // a 64 × 64 picture.
        const qsizetype sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        huge[sof + 5] = char(0x20); // height 8192
        huge[sof + 6] = char(0x00);
        huge[sof + 7] = char(0x20); // width 8192
        huge[sof + 8] = char(0x00);
        QTest::newRow("declares 8192 x 8192") << huge;
    }
    void damagedPictureLeavesDocumentWithoutPicture()
    {
        QFETCH(QByteArray, pictureBytes);
        RawDoc raw;
        raw.picture = true;
        raw.pictureLength = pictureBytes.size();
        raw.pictureBytes = pictureBytes;
        ClozeDataClass p;
        const auto r = ClozeDocument::Decode(raw.bytes(), p);
        QVERIFY(r.ok());
        // An undecodable picture is dropped quietly: no message, and the document's words stay.
        QVERIFY(r.message.isEmpty());
        QVERIFY(!r.hasPicture());
        QCOMPARE(p.TotalWordCount, 3);
        QCOMPARE(p.SelectedWordCount, 1);
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        auto row = [](const char *name, const RawDoc &raw) { QTest::newRow(name) << raw.bytes(); };
        RawDoc d;
        // Each row changes one field of the valid default document.
        d.t = -1;
        row("negative token count", d);
        d = RawDoc();
        d.r = -5;
        row("negative candidate count", d);
        d = RawDoc();
        // 32767 tokens are declared, but the file holds only three.
        d.t = 32767;
        row("token count beyond the data", d);
        d = RawDoc();
        d.r = 3;
        row("candidate count beyond the data", d);
        d = RawDoc();
        d.positions = {0, 3};
        // Positions count from 1, must rise strictly and must not pass the token count (3 here).
        row("position 0", d);
        d = RawDoc();
        d.positions = {1, 4};
        row("position after the last token", d);
        d = RawDoc();
        d.positions = {1, -2};
        row("negative position", d);
        d = RawDoc();
        d.positions = {3, 1};
        row("positions out of order", d);
        d = RawDoc();
        d.positions = {3, 3};
        row("the same position twice", d);
        d = RawDoc();
        // Four candidates in a three-token passage are refused even though the flags and positions
        // lists match that count.
        d.r = 4;
        d.flags = {false, true, false, false};
        d.positions = {1, 2, 3, 3};
        row("more candidates than tokens", d);
        d = RawDoc();
        d.picture = true;
        d.pictureLength = -1;
        row("negative picture length", d);
        d = RawDoc();
        d.picture = true;
        d.pictureLength = 1000;
        d.pictureBytes = "abc";
        row("picture length beyond the end", d);
        d = RawDoc();
        d.picture = true;
        d.pictureLength = std::numeric_limits<int32_t>::max();
        row("huge picture length", d);
        // Two zero bytes after the positions start a picture length but end before its four bytes
        // are complete.
        QTest::newRow("file ends inside the picture length") << RawDoc().bytes() + QByteArray(2, '\0');
        d = RawDoc();
        d.picture = true;
        // The picture length must take the file exactly to its end; one byte over or under makes
        // the file damaged.
        d.pictureLength = 3;
        d.pictureBytes = "abcd";
        row("a byte after the picture", d);
        d = RawDoc();
        d.picture = true;
        d.pictureLength = 0;
        d.pictureBytes = "trailing bytes";
        row("bytes after a picture length of 0", d);
        QTest::newRow("a whole picture, then more")
            << encode(samplePassage(), smallPicture()) + QByteArray("\0\0\0\0", 4);
        QTest::newRow("header only") << QByteArray("\x0aOblenta v3");
        // The length byte 0x14 promises 20 header bytes, but only 10 follow.
        QTest::newRow("file ends inside the header") << QByteArray("\x14Oblenta v3");
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        ClozeDataClass p;
        // These options differ from the file's own (3, 0, 0), so they are checked again after the
        // failed read to show that the file's options were not applied.
        p.Randomize = 1;
        p.DummyWordCount = 2.0;
        const auto r = ClozeDocument::Decode(bytes, p);
        QCOMPARE(r.status, CoreResult::Damaged);
        QCOMPARE(r.message, QStringLiteral("There was a problem opening the Cloze Passage."));
        QCOMPARE(r.styleCode, MessageStyle::Stop);
        QVERIFY(isEmptyPassage(p));
        QVERIFY(!r.hasPicture());
        // Nothing of the damaged file is kept, and the options handed over stay.
        QCOMPARE(p.Randomize, 1);
        QCOMPARE(p.DummyWordCount, 2.0);
    }

    void everyPrefixGivesWholeOrEmptyPassage()
    {
        const ClozeDataClass p = samplePassage();
        const QByteArray full = encode(p, smallPicture());
        const qsizetype withoutPicture = encode(p).size();
        ClozeDataClass whole;
        QVERIFY(ClozeDocument::Decode(full, whole).ok());
        // Every cut from 0 bytes to the whole file is read into a Reset passage. A readable cut
        // must match the whole file's words and positions; any other cut must leave the passage
        // empty.
        for (qsizetype n = 0; n <= full.size(); ++n) {
            ClozeDataClass q;
            q.Reset();
            const auto r = ClozeDocument::Decode(full.left(n), q);
            if (r.ok()) {
                QCOMPARE(q.Words, whole.Words);
                QCOMPARE(q.WordPositions, whole.WordPositions);
            } else {
                QVERIFY2(isEmptyPassage(q), qPrintable(QString::number(n)));
            }
            // Only the whole file, or the file cut right after the word positions,
            // is a readable document.
            QCOMPARE(r.ok(), n == full.size() || n == withoutPicture);
            QCOMPARE(r.hasPicture(), n == full.size());
        }
    }

    void everyChangedByteIsReadSafely()
    {
        // Each byte of a small document set to a few values: the reader either gives
        // a passage whose candidate words lie inside it, or an empty passage.
        ClozeDataClass p;
        Tokenizer::ParseText(p, QStringLiteral("Hi, you.\nBye"));
        ClozeOps::RemoveNthWord(p, 2);
        const QByteArray full = encode(p, smallPicture());
        const qsizetype checked = encode(p).size() + 6; // the text part and the picture length
        for (qsizetype i = 0; i < checked; ++i) {
            // Zero, one, the largest positive byte, the smallest negative byte and all bits set,
            // tried at each position: these hit the edges of length bytes, counts and signs.
            for (const char v : {char(0x00), char(0x01), char(0x7F), char(0x80), char(0xFF)}) {
                QByteArray bytes = full;
                bytes[i] = v;
                ClozeDataClass q;
                q.Reset();
                const auto r = ClozeDocument::Decode(bytes, q);
                if (!r.ok()) {
                    // A changed header byte can fail the header check, which reports WrongVersion.
                    QVERIFY(isEmptyPassage(q) || r.status == CoreResult::WrongVersion);
                    continue;
                }
                // Any passage that is accepted must keep the list sizes and the strictly rising
                // positions that the reader's rules promise.
                QCOMPARE(q.Words.size(), q.TotalWordCount + 1);
                QCOMPARE(q.EditedWords.size(), q.TotalWordCount + 1);
                QCOMPARE(q.TaggedWords.size(), q.RemovedWordCount + 1);
                for (int64_t k = 1; k <= q.RemovedWordCount; ++k)
                    QVERIFY(q.WordPositions[k] > q.WordPositions[k - 1]
                            && q.WordPositions[k] <= q.TotalWordCount);
            }
        }
    }

    void writerRefusesWhatItCannotHold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mustMention");
        QTest::newRow("long word") << 0 << QStringLiteral("AAAAAAAAAA");
        QTest::newRow("long word of fewer characters") << 5 << QStringLiteral("\u00E9\u00E9\u00E9\u00E9");
        QTest::newRow("long shown token") << 1 << QStringLiteral("Zzzzzzzzzz");
        QTest::newRow("too many tokens") << 2 << QStringLiteral("32767");
        QTest::newRow("counts disagree with arrays") << 3 << QString();
        QTest::newRow("positions out of order") << 4 << QString();
        QTest::newRow("long word with %2 in it") << 6 << QStringLiteral("\u201C%2") + QString(38, u'q');
    }
    void writerRefusesWhatItCannotHold()
    {
        QFETCH(int, kind);
        QFETCH(QString, mustMention);
        ClozeDataClass p;
        // Each kind breaks one limit: 0 and 5 a word over 255 UTF-8 bytes; 1 a shown token of 300
        // characters; 2 too many tokens; 3 a token count that does not match the lists; 4
        // positions out of order; 6 a long word holding "%2".
        if (kind == 0) {
            Tokenizer::ParseText(p, QStringLiteral("x ") + QString(128, u'A') + QString(128, u'a'));
        } else if (kind == 1) {
            Tokenizer::ParseText(p, QStringLiteral("x y"));
            // One capital Z followed by 299 small z, so the message can be checked for the start
            // of the token.
            p.EditedWords[3] = QString(300, u'Z').replace(1, 299, QString(299, u'z'));
        } else if (kind == 2) {
            Tokenizer::ParseText(p, QString(32768, u' '));
        } else if (kind == 3) {
            Tokenizer::ParseText(p, QStringLiteral("x y"));
            // The lists still hold three tokens ("x", a space and "y") while the count claims 10.
            p.TotalWordCount = 10;
        } else if (kind == 6) {
            // The message must show the word with its "%2" as written, so text from the word is
            // not taken for a placeholder when the message is built.
            Tokenizer::ParseText(p, QStringLiteral("x %2") + QString(300, u'q'));
        } else if (kind == 5) {
            // 129 characters, 256 bytes.
            Tokenizer::ParseText(p, QStringLiteral("x ") + QString(127, QChar(0xE9)) + QStringLiteral("AA"));
        } else {
            // A file the reader would refuse is never written.
            Tokenizer::ParseText(p, QStringLiteral("x y"));
            std::swap(p.WordPositions[1], p.WordPositions[2]);
        }
        // An existing file is written first, so the test can see that a refused save leaves it
        // unchanged.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("old.clztext"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();

        const CoreResult r = ClozeDocument::SaveCloze(file, p, QImage());
        QCOMPARE(r.status, CoreResult::Refused);
        QCOMPARE(r.styleCode, MessageStyle::Stop);
        QVERIFY(!r.message.isEmpty());
        if (!mustMention.isEmpty())
            QVERIFY2(r.message.contains(mustMention), qPrintable(r.message));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old contents"));
    }

    // Each euro sign takes 3 bytes in UTF-8, so 85 of them make 255, the most one length byte can
    // give. The token is written and read whole.
    void tokenOf255BytesIsKept()
    {
        ClozeDataClass p;
        Tokenizer::ParseText(p, QString(85, QChar(0x20AC))); // 85 euro signs: 255 bytes
        ClozeDataClass back;
        QVERIFY(ClozeDocument::Decode(encode(p), back).ok());
        QCOMPARE(back.Words[1].size(), 85);
    }

    void writeFailureIsReported()
    {
        QTemporaryDir dir;
        const ClozeDataClass p = samplePassage();
        // A file in folders that do not exist, and a path that is itself a folder, both report
        // WriteFailed; the first comes with no message.
        const CoreResult r = ClozeDocument::SaveCloze(dir.filePath(QStringLiteral("no/such/folder/x.clztext")), p, QImage());
        QCOMPARE(r.status, CoreResult::WriteFailed);
        QVERIFY(r.message.isEmpty());
        const CoreResult r2 = ClozeDocument::SaveCloze(dir.path(), p, QImage());
        QCOMPARE(r2.status, CoreResult::WriteFailed);
    }

    // A full disk: the write fails part way or at once; the old document keeps every
    // byte, the failure is reported, and no temporary file is left behind. Runs on a
    // small file system of its own, filled up first.
    void fullDiskKeepsOldDocument_data()
    {
        // free is the room left after filling the disk and newSize the size of the new document.
        // Each new document is larger than the room, so the save cannot finish.
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qsizetype>("newSize");
        QTest::newRow("8 KiB free, 12 KB document") << qint64(8 * 1024) << qsizetype(12 * 1000);
        QTest::newRow("no room, 7.5 KB document") << qint64(0) << qsizetype(7500);
        QTest::newRow("4 KiB free, 40 KB document") << qint64(4 * 1024) << qsizetype(40 * 1000);
    }
    void fullDiskKeepsOldDocument()
    {
        QFETCH(qint64, free);
        QFETCH(qsizetype, newSize);
        SmallDisk disk(128 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString file = disk.filePath(QStringLiteral("story.clztext"));
        // The old document is saved before the disk is filled, so it has room, and at least 7000
        // bytes of it must survive.
        QVERIFY(ClozeDocument::SaveCloze(file, passageOfAbout(7000, QStringLiteral("old")), QImage()).ok());
        const QByteArray before = readAll(file);
        QVERIFY(before.size() >= 7000);
        const ClozeDataClass p = passageOfAbout(newSize, QStringLiteral("porridge"));
        QVERIFY(encode(p).size() > free);

        // Filling happens after both passages are built, so only the save meets the full disk.
        QVERIFY(disk.fill(free));
        const CoreResult r = ClozeDocument::SaveCloze(file, p, QImage());
        QCOMPARE(r.status, CoreResult::WriteFailed);
        QCOMPARE(r.styleCode, MessageStyle::Stop);
        QCOMPARE(readAll(file), before);
        // Only the old document is left, so a temporary file from the failed save was removed.
        QCOMPARE(disk.entries(), QStringList{QStringLiteral("story.clztext")});
        ClozeDataClass back;
        QVERIFY(ClozeDocument::LoadCloze(file, back).ok());
    }

    // No document is larger than the largest passage and the largest picture the
    // writer stores: a larger file is refused before it is read. A file within that
    // size costs no more than what its fields declare: the rest of a file whose
    // picture length does not reach exactly to its end is never read, and a file
    // that is no document is told so from its header. The files are sparse, so the
    // test writes almost nothing to disk; the peak memory shows what was read.
    void largeFileCostsOnlyWhatItDeclares_data()
    {
        QTest::addColumn<QByteArray>("start"); // the file's first bytes; zero bytes follow
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("status");
        constexpr qint64 MB = 1000 * 1000;
        const QByteArray document = RawDoc().bytes();
        RawDoc withPicture;
        withPicture.picture = true;
        withPicture.pictureLength = 1000;
        withPicture.pictureBytes = QByteArray(1000, 'x');
        // 1.9 GB is over kMaxDocumentBytes, which stays under 425 MB, so the file is refused by
        // its size before reading.
        QTest::newRow("1.9 GB, a document's header") << document << 1900 * MB << int(CoreResult::Damaged);
        QTest::newRow("one byte larger than any document")
            << document << ClozeDocument::kMaxDocumentBytes + 1 << int(CoreResult::Damaged);
        // A valid document followed by zeros: the zeros read as a picture length of 0 with bytes
        // after it, so the file is damaged without the rest being read.
        QTest::newRow("300 MB, a document's header") << document << 300 * MB << int(CoreResult::Damaged);
        QTest::newRow("300 MB, a picture that ends before the file")
            << withPicture.bytes() << 300 * MB << int(CoreResult::Damaged);
        // The first bytes fail the header check, so only the header is read.
        QTest::newRow("300 MB, a zip file") << QByteArray("PK\x03\x04", 4) << 300 * MB
                                            << int(CoreResult::WrongVersion);
    }
    void largeFileCostsOnlyWhatItDeclares()
    {
        QFETCH(QByteArray, start);
        QFETCH(qint64, size);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.clztext"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(start);
        // Resizing past what was written makes the rest zeros without writing them, on file
        // systems that support sparse files.
        if (!f.resize(size))
            QSKIP("the file system cannot hold a sparse file of this size");
        f.close();
        ClozeDataClass p;
        p.Reset();
        p.Randomize = 2;
        const bool measured = PeakMemory::Reset();
        const qint64 before = PeakMemory::Kb();
        // -1 means the system gives no read count, and the bound below is then skipped.
        const qint64 readBefore = WorkMeasures::BytesRead();
        const auto r = ClozeDocument::LoadCloze(path, p);
        const qint64 read = WorkMeasures::BytesRead() - readBefore;
        QCOMPARE(int(r.status), status);
        QCOMPARE(r.message, status == CoreResult::Damaged ? ClozeDocument::OpenFailedMessage()
                                                          : ClozeDocument::WrongVersionMessage());
        QVERIFY(isEmptyPassage(p));
        QCOMPARE(p.Randomize, 2);
        // What the file declares is read, not the file.
        if (readBefore >= 0)
            QVERIFY2(read < 1024 * 1024, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
        if (measured) {
            const qint64 grown = PeakMemory::Kb() - before;
            // The peak must rise by less than 16 MiB, far below the size of the file.
            QVERIFY2(grown < 16 * 1024, qPrintable(QStringLiteral("%1 kB more memory").arg(grown)));
        }
    }

    // The bound is the largest passage and the largest picture the writer stores.
    void largestDocumentSize()
    {
        // Worked out, this is 256 bytes of header string, five 2-byte fields, two lists of 32767
        // strings each up to 256 bytes with its length byte, 32767 flags with 2-byte positions,
        // and a 4-byte picture length. That makes 16,875,275 bytes before the largest picture is
        // added.
        QCOMPARE(ClozeDocument::kMaxDocumentBytes,
                 (1 + 255) + 5 * 2 + 2 * 32767 * (1 + 255) + 32767 * 3 + 4 + JpegCodec::kMaxEncodedBytes);
        QVERIFY(ClozeDocument::kMaxDocumentBytes < 425 * 1000 * 1000);
    }

    void missingFileLeavesPassageAlone()
    {
        // The sample has gaps, so a selected count of 0 after the failed open shows that count was
        // cleared while the words stayed.
        ClozeDataClass p = samplePassage();
        const auto r = ClozeDocument::LoadCloze(QStringLiteral("/nonexistent/doc.clztext"), p);
        QCOMPARE(r.status, CoreResult::OpenFailed);
        QCOMPARE(r.message, QStringLiteral("There was a problem opening the Cloze Passage."));
        QCOMPARE(r.styleCode, MessageStyle::Stop);
        QCOMPARE(p.SelectedWordCount, 0);
        QVERIFY(p.TotalWordCount > 0);
    }
};

// Runs the tests under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(TestCoreDocument)
#include "test_core_document.moc"
