#include "model/contours/NodeNameText.h"

#include <QByteArray>

namespace nodenametext {

bool isPlainNameByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

int hexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace nodenametext

QString encodeNodeName(const QString &name)
{
    static const char digits[] = "0123456789ABCDEF";
    const QByteArray bytes = name.toUtf8();
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (nodenametext::isPlainNameByte(c)) {
            text += QLatin1Char(byte);
        } else {
            text += QLatin1Char('%');
            text += QLatin1Char(digits[c >> 4]);
            text += QLatin1Char(digits[c & 15]);
        }
    }
    return text;
}

QString decodeNodeName(QStringView text)
{
    if (!text.contains(QLatin1Char('%')))
        return text.toString();
    QByteArray bytes;
    int plainStart = 0;
    for (int i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != QLatin1Char('%'))
            continue;
        const int high = nodenametext::hexDigitValue(text[i + 1]);
        const int low = nodenametext::hexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            continue;
        bytes += text.mid(plainStart, i - plainStart).toUtf8();
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        plainStart = i + 1;
    }
    bytes += text.mid(plainStart).toUtf8();
    return QString::fromUtf8(bytes);
}
