#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

// The byte codec of cloze documents: length-prefixed strings (one unsigned length
// byte, then that many bytes), 16- and 32-bit signed integers stored big-endian
// (most significant byte first), and one-byte flags (1 true, 0 false).
//
// The document writer, both document readers, the sample generator and the tests all
// use this one codec, so the byte order cannot drift apart. The records of a word-list
// file are its strings too.
namespace DocumentCodec {

class Writer
{
public:
    explicit Writer(QByteArray &out) : m_out(out) {}

    // Writes the length byte and the bytes; the caller guarantees at most 255 bytes.
    // Returns false (and writes nothing) for a longer string.
    bool putString(const QByteArray &bytes);
    // Writes `text` in UTF-8 as a string field, converted straight into the output (as
    // QString::toUtf8 converts it). Returns false, and writes nothing, when its UTF-8
    // form is longer than 255 bytes.
    bool putText(QStringView text);
    void putInt16(int64_t value); // stores the low 16 bits
    void putInt32(int64_t value); // stores the low 32 bits
    void putFlag(bool value);
    void putBytes(const QByteArray &bytes);

private:
    QByteArray &m_out;
};

// Reads from a byte array without ever going past its end: every get returns false
// when the field does not fit in the bytes left, and then leaves the position alone.
class Reader
{
public:
    explicit Reader(const QByteArray &in) : m_in(in) {}

    bool getString(QByteArray &bytes);
    // The same without copying: `bytes` points into the input, which must outlive it.
    bool getString(QByteArrayView &bytes);
    bool getInt16(int64_t &value); // sign-extended
    bool getInt32(int64_t &value); // sign-extended
    bool getFlag(bool &value);     // any non-zero byte reads as true
    bool getBytes(qsizetype count, QByteArray &bytes);
    bool skip(qsizetype count); // passes over `count` bytes

    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_in.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_in.size(); }

private:
    const QByteArray &m_in;
    qsizetype m_pos = 0;
};

// The text of a string field: its bytes as UTF-8, bytes that are not valid UTF-8 as
// replacement characters, an unfinished sequence at the end too. A byte-order mark at
// the start is part of the text (QString::fromUtf8 would drop it, and a saved word
// would not read back the same).
QString decodeText(QByteArrayView bytes);

} // namespace DocumentCodec
