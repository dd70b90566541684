#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

// Captures the URLs the program opens with the desktop's default applications, so that nothing is opened.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder()
    {
        for (const char *scheme : schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    }
    ~UrlRecorder() override
    {
        for (const char *scheme : schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> opened;
    // Called at each opening, for a test that looks at what the program had shown by then.
    std::function<void()> whenOpened;

public slots:
    void openUrl(const QUrl &url)
    {
        opened += url;
        if (whenOpened)
            whenOpened();
    }

private:
    static constexpr const char *schemes[] = {"file", "http", "https"};
};
