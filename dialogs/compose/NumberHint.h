#pragma once

#include <QLabel>
#include <QList>

class QLineEdit;

// The hint under the fields where a number is typed: shown while one of them holds a number as it is dialled
// at home (beginning with 0), which a "+" before it would turn into another country's number; gone once the
// number has its country code or the field is emptied. Its room is kept while it is hidden, so that nothing
// beside or under it moves when it shows.
class NumberHint : public QLabel
{
    Q_OBJECT

public:
    explicit NumberHint(QWidget *parent = nullptr);

    void watch(const QList<QLineEdit *> &fields);
    // Off while the fields hold something else than numbers (an e-mail address).
    void setApplies(bool applies);
    // True when a watched field holds a number without its country code (while the hint applies).
    bool lacksCountryCode() const;

private:
    void refresh();

    QList<QLineEdit *> m_fields;
    bool m_applies = true;
};
