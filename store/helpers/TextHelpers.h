#pragma once

#include <QChar>
#include <QList>
#include <QString>

// The text of a delivery status code, translated.
QString statusText(int code);

// "Read" when flag is not 0, else "Unread", translated.
QString readStateText(int flag);

// Lower-case hexadecimal MD5 digest of the UTF-8 bytes of text: the only form in which account
// passwords are stored and sent.
QString md5Hex(const QString &text);

// A "+" followed by ASCII digits only.
bool isPhoneNumber(const QString &text);

// The decimal digits of text, in any script, as ASCII digits with a "+" in front; empty when text holds no
// digit.
QString normalizeNumber(const QString &text);

// A number as it is dialled at home ("06 12 34 56 78", "0049 30 1"): its digits begin with 0, which no country
// code does, so a "+" put before them would make it another country's number.
bool lacksCountryCode(const QString &number);

// What is shown under a field where a number without its country code was typed.
QString countryCodeHint();

// What an import tells of the lines it skipped because their numbers lack the country code ("3 lines
// skipped, ...: 4, 17, 20. Type each number ..."), naming the first lines; empty when there is none.
QString nationalLinesNote(const QList<int> &lines);
// "The file was read as Windows-1252." for a file that was not UTF-8; empty for UTF-8.
QString encodingNote(const QString &encoding);
// The first line numbers, separated by commas, and how many more there are.
QString lineNumbersText(const QList<int> &lines);

// The text with every character that XML 1.0 cannot carry (a control character other than tab, line feed
// and carriage return, a lone surrogate, U+FFFE and U+FFFF) replaced by a space: a request holding one is
// refused by the service as unreadable, at every attempt. Spreadsheets write a line break inside a cell as a
// vertical tab, which a space stands for best.
QString xmlText(const QString &text);

QString joinNumbers(const QList<int> &numbers, QChar separator);

// A service date "yyyy-MM-dd hh:mm:ss" moved by shiftSeconds, as shown to the user, "dd-MM-yyyy hh:mm:ss";
// empty when text is no valid date. Service dates carry no zone, so the shift is applied in UTC: no
// daylight-saving change moves or drops a date.
QString shiftedDisplayDate(const QString &text, int shiftSeconds);

// A number that orders service dates as time does, whatever shift they are shown with (one shift moves every
// date alike): positive for a valid date, 0 for any other text.
qint64 serviceDateOrder(const QString &text);
