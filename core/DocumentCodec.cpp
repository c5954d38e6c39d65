/*
 * Reads and writes the length-prefixed strings, big-endian integers and one-byte flags of cloze
 * documents over a QByteArray. Writer appends fields to a caller-owned array. Reader walks a
 * caller-owned array with one position that each successful get moves past its field. decodeText
 * turns a string field's bytes back into text.
 */
#include "core/DocumentCodec.h"

#include <QStringDecoder>

namespace {

// ORs every byte together, so one pass shows whether any byte has its high bit set; an empty array
// counts as ASCII.
bool isAscii(const char *bytes, qsizetype size)
{
    unsigned char seen = 0;
    for (qsizetype i = 0; i < size; ++i)
        seen |= static_cast<unsigned char>(bytes[i]);
    return seen < 0x80;
}

// The same OR test over UTF-16 units: below 0x80 means every unit is ASCII and equals its own
// byte.
bool isAscii(QStringView text)
{
    char16_t seen = 0;
    for (const QChar c : text)
        seen |= c.unicode();
    return seen < 0x80;
}

} // namespace

namespace DocumentCodec {

bool Writer::putString(const QByteArray &bytes)
{
    // The length must fit in the one unsigned prefix byte; 255 is the largest, and checking first
    // leaves the output untouched on refusal.
    if (bytes.size() > 255)
        return false;
    m_out.append(char(uint8_t(bytes.size())));
    m_out.append(bytes);
    return true;
}

bool Writer::putText(QStringView text)
{
    // Every UTF-16 unit takes at least one byte: a longer text cannot fit.
    if (text.size() > 255)
        return false;
    // ASCII text is copied unit by unit after a single resize, skipping the temporary UTF-8 array;
    // other text goes through toUtf8, whose byte length putString checks again.
    if (isAscii(text)) {
        const qsizetype at = m_out.size();
        m_out.resize(at + 1 + text.size());
        char *out = m_out.data() + at;
        *out++ = char(uint8_t(text.size()));
        for (const QChar c : text)
            *out++ = char(c.unicode());
        return true;
    }
    return putString(text.toUtf8());
}

void Writer::putInt16(int64_t value)
{
    // Only the low 16 bits are kept, high byte first: -2 becomes 0xFFFE and is written as FF FE.
    const auto v = uint16_t(uint64_t(value) & 0xFFFFu);
    m_out.append(char(uint8_t(v >> 8)));
    m_out.append(char(uint8_t(v & 0xFFu)));
}

void Writer::putInt32(int64_t value)
{
    // For example 70000 is 0x00011170 and is written as 00 01 11 70.
    const auto v = uint32_t(uint64_t(value) & 0xFFFFFFFFu);
    m_out.append(char(uint8_t(v >> 24)));
    m_out.append(char(uint8_t((v >> 16) & 0xFFu)));
    m_out.append(char(uint8_t((v >> 8) & 0xFFu)));
    m_out.append(char(uint8_t(v & 0xFFu)));
}

void Writer::putFlag(bool value)
{
    m_out.append(value ? char(1) : char(0));
}

void Writer::putBytes(const QByteArray &bytes)
{
    m_out.append(bytes);
}

bool Reader::getString(QByteArrayView &bytes)
{
    if (remaining() < 1)
        return false;
    // The prefix is read as unsigned, so a byte of 0xC8 means 200 bytes follow, never a negative
    // count.
    const qsizetype n = uint8_t(m_in.at(m_pos));
    // Both the prefix and the whole body must fit before anything is taken, so a cut-short field
    // leaves the position where it was.
    if (remaining() < 1 + n)
        return false;
    bytes = QByteArrayView(m_in.constData() + m_pos + 1, n);
    m_pos += 1 + n;
    return true;
}

bool Reader::getString(QByteArray &bytes)
{
    QByteArrayView view;
    if (!getString(view))
        return false;
    bytes = view.toByteArray();
    return true;
}

bool Reader::getInt16(int64_t &value)
{
    if (remaining() < 2)
        return false;
    const auto *p = reinterpret_cast<const uint8_t *>(m_in.constData() + m_pos);
    // Casting through int16_t sign-extends: FF FE reads back as -2, matching putInt16.
    value = int16_t(uint16_t((unsigned(p[0]) << 8) | unsigned(p[1])));
    m_pos += 2;
    return true;
}

bool Reader::getInt32(int64_t &value)
{
    if (remaining() < 4)
        return false;
    const auto *p = reinterpret_cast<const uint8_t *>(m_in.constData() + m_pos);
    value = int32_t((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8)
                    | uint32_t(p[3]));
    m_pos += 4;
    return true;
}

bool Reader::getFlag(bool &value)
{
    if (remaining() < 1)
        return false;
    value = m_in.at(m_pos) != 0;
    m_pos += 1;
    return true;
}

bool Reader::getBytes(qsizetype count, QByteArray &bytes)
{
    // A negative count is refused, so the position can never move backwards.
    if (count < 0 || remaining() < count)
        return false;
    bytes = m_in.mid(m_pos, count);
    m_pos += count;
    return true;
}

bool Reader::skip(qsizetype count)
{
    if (count < 0 || remaining() < count)
        return false;
    m_pos += count;
    return true;
}

QString decodeText(QByteArrayView bytes)
{
    // Most stored strings are plain ASCII, which needs no checking: its bytes are
    // the same characters in Latin-1.
    if (isAscii(bytes.data(), bytes.size()))
        return QString::fromLatin1(bytes);
    // Stateless: an unfinished sequence at the end is a replacement character, not
    // the start of bytes that never come.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return utf8.decode(bytes);
}

} // namespace DocumentCodec
