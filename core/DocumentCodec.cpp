#include "core/DocumentCodec.h"

#include <QStringDecoder>

namespace DocumentCodec {

bool Writer::putString(const QByteArray &bytes)
{
    if (bytes.size() > 255)
        return false;
    m_out.append(char(uint8_t(bytes.size())));
    m_out.append(bytes);
    return true;
}

void Writer::putInt16(int64_t value)
{
    const auto v = uint16_t(uint64_t(value) & 0xFFFFu);
    m_out.append(char(uint8_t(v >> 8)));
    m_out.append(char(uint8_t(v & 0xFFu)));
}

void Writer::putInt32(int64_t value)
{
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

bool Reader::getString(QByteArray &bytes)
{
    if (remaining() < 1)
        return false;
    const qsizetype n = uint8_t(m_in.at(m_pos));
    if (remaining() < 1 + n)
        return false;
    bytes = m_in.mid(m_pos + 1, n);
    m_pos += 1 + n;
    return true;
}

bool Reader::getInt16(int64_t &value)
{
    if (remaining() < 2)
        return false;
    const auto *p = reinterpret_cast<const uint8_t *>(m_in.constData() + m_pos);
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
    if (count < 0 || remaining() < count)
        return false;
    bytes = m_in.mid(m_pos, count);
    m_pos += count;
    return true;
}

QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

} // namespace DocumentCodec
