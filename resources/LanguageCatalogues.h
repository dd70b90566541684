#pragma once

#include <QString>
#include <QTranslator>

// The texts of the interface language: the program's own catalogue and Qt's, which translates the labels
// of Qt's own dialogs and buttons (file dialogs, standard buttons). Qt's catalogue comes from the system and
// may be missing for a language; Qt's texts then stay in English and the program goes on.
class LanguageCatalogues
{
public:
    // qtFolder: where Qt's catalogues are looked for; by default the folder of the Qt the program runs on.
    explicit LanguageCatalogues(const QString &qtFolder = defaultQtFolder());
    LanguageCatalogues(const LanguageCatalogues &) = delete;
    LanguageCatalogues &operator=(const LanguageCatalogues &) = delete;

    static QString defaultQtFolder();

    // Installs both in the application, so that loading a language reaches every window; the program's own
    // is asked first where both translate a text. Each leaves the application as it is destroyed.
    void install();
    // The program's own as loadLanguage loads it, and Qt's for the same language, or none where the system
    // has none (English then), and the language's conventions for numbers and dates (QLocale's default).
    // False only when the program's own could not be loaded.
    bool load(const QString &languageCode);

    const QTranslator &own() const { return m_own; }

private:
    QString m_qtFolder;
    QTranslator m_qt;
    QTranslator m_own;
};
