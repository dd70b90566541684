#include "TextDecoding.h"

#include <QStringDecoder>
#include <langinfo.h>
#include <optional>

namespace {

// UTF-16 without a byte-order mark: Latin letters, digits and separators put a zero byte beside each of
// them, on one side only; text in a byte encoding holds no zero byte, and random bytes hold few on both.
std::optional<QStringConverter::Encoding> unmarkedUtf16(const QByteArray &bytes)
{
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    const qsizetype pairs = bytes.size() / 2;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        evenZeros += bytes[i] == '\0';
        oddZeros += bytes[i + 1] == '\0';
    }
    const auto oneSided = [pairs](qsizetype many, qsizetype few) {
        return many >= 2 && many * 5 >= pairs && few * 10 < many;
    };
    if (oneSided(oddZeros, evenZeros))
        return QStringConverter::Utf16LE;
    if (oneSided(evenZeros, oddZeros))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

QString unicodeName(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return QStringLiteral("UTF-16");
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return QStringLiteral("UTF-32");
    default:
        return QStringLiteral("UTF-8");
    }
}

// The locale's encoding where it is a legacy one that says more than Windows-1252 (Cyrillic, Greek, ...);
// a UTF-8 or ASCII locale says nothing of a file that is not UTF-8.
QString legacyEncoding()
{
    const QByteArray codeset = QByteArray(nl_langinfo(CODESET)).toUpper();
    const bool saysMore = !codeset.isEmpty() && codeset != "UTF-8" && codeset != "ANSI_X3.4-1968" &&
                          codeset != "ISO-8859-1" && codeset != "ISO-8859-15" && codeset != "CP1252";
    if (saysMore && QStringDecoder(codeset.constData()).isValid())
        return QString::fromLatin1(codeset);
    return QStringLiteral("Windows-1252");
}

} // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    DecodedText decoded;
    std::optional<QStringConverter::Encoding> unicode = QStringConverter::encodingForData(bytes);
    if (!unicode)
        unicode = unmarkedUtf16(bytes);
    if (unicode) {
        QStringDecoder decoder(*unicode);
        decoded.text = decoder.decode(bytes);
        decoded.encoding = unicodeName(*unicode);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        decoded.text = utf8.decode(bytes);
        decoded.encoding = QStringLiteral("UTF-8");
        if (utf8.hasError()) {
            decoded.encoding = legacyEncoding();
            decoded.text = QStringDecoder(decoded.encoding.toLatin1().constData()).decode(bytes);
        }
    }
    if (decoded.text.contains(QChar(0))) {
        decoded.text.clear();
        decoded.binary = true;
    }
    decoded.text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return decoded;
}
