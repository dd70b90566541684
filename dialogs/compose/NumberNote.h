#pragma once

#include <QLabel>
#include <QStringList>
#include <functional>

// The note under the fields where a contact's numbers are typed: what keeps them from being taken (a number
// without a digit, or none at all), or what a number with letters is saved as, so that nothing but the number
// typed is stored without a word. It keeps the room of its longest text (and of the country-code hint, which
// stands in its place) whether it shows or not, so that the buttons under it never move as it comes and goes.
class NumberNote : public QLabel
{
    Q_OBJECT

public:
    explicit NumberNote(QWidget *parent = nullptr);

    // The numbers can be taken: at least one holds a digit, and neither is a text without one.
    static bool takes(const QString &fax, const QString &gsm);
    // The note for the two typed numbers; askForNumber: whether two blank numbers are worth a word yet.
    static QString textFor(const QString &fax, const QString &gsm, bool askForNumber);
    // Shows textFor(), or hides while there is nothing to say.
    void refresh(const QString &fax, const QString &gsm, bool askForNumber);

    // One size whatever it shows: the height of its tallest text at the width of its widest, which it is
    // never given less of.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

private:
    // Runs the measure on a label like this one holding each text the note can show, in turn.
    void measureEachText(const std::function<void(const QLabel &)> &measure) const;
};
