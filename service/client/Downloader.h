#pragma once

#include "ProxySettings.h"
#include "RateFloor.h"
#include "ServiceResult.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkRequest;
class QSslError;
class QSaveFile;
class QTcpSocket;

// Fetches one file (an update installer) over HTTP or HTTPS, through the settings' proxy when it is
// switched on. The body goes to a temporary file beside the path through a bounded buffer, and appears at
// its path only when the whole body of a 2xx answer has arrived; any failure leaves nothing there. Bodies
// (the redirects' too) past maximumBytes in all, a download that takes longer than ExchangeBound gives it
// (the allowance plus the time of the length the answer announces, or of maximumBytes when it announces
// none), and one that falls below RateFloor's pace, are given up.
// GUI thread only; one download at a time.
class Downloader : public QObject
{
    Q_OBJECT

public:
    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    // Removes any file at path and starts fetching url; returns at once. False, with no signal to follow,
    // when a download is pending, the url is not http or https, or path cannot be written.
    bool download(const QString &path, const QUrl &url);

    // The path of the pending or last download.
    QString fileName() const { return m_fileName; }
    // What became of the last download, as the facade tells its calls (ServiceResult): a proxy's refusal,
    // NotReached with SOAP_TCP_ERROR when the proxy or the server could not be reached, CertificateRefused
    // with the reason when the server's certificate did not pass CertificateCheck, TooLarge or TooSlow when
    // a bound gave it up, NotReceived for anything else; Done after a download that arrived.
    ServiceResult result() const { return m_result; }

    // Far above any installer's size.
    static constexpr qint64 maximumBytes = 256 * 1024 * 1024;
    // For tests: the allowance of the downloads started from now on (ExchangeBound::defaultAllowance).
    static void setAllowance(std::chrono::milliseconds allowance);
    // For tests: the floor of the downloads started from now on (RateFloor's defaults otherwise).
    static void setRateFloor(std::chrono::milliseconds window, qint64 bytesPerSecond);

signals:
    // Once per started download.
    void signalDone(const QString &filename, bool error);

private slots:
    void eventReadyRead();
    void eventHead();
    void eventDone();
    void eventEncrypted();
    void eventSslErrors(const QList<QSslError> &errors);

private:
    void get(const QUrl &url);
    // CertificateCheck's verdict on the pending reply's server.
    int certificateVerdict() const;
    void applyProxy(QNetworkRequest *request);
    static ServiceResult failureOf(QNetworkReply::NetworkError error);
    void probeProxy();
    // Gives the pending reply up past a bound (TooLarge or TooSlow).
    void stop(const ServiceResult &bound);
    // Gives the pending reply up, its connection with it, then handles its end.
    void abortReply();
    // Counts bytes read from any reply of the download; false once they pass maximumBytes, which stopped it.
    bool count(qint64 bytes);
    void checkPace();
    // Emits the end of the download with its result.
    void finish(const ServiceResult &result);

    QNetworkAccessManager m_network;
    QString m_fileName;
    std::unique_ptr<QSaveFile> m_file;
    QNetworkReply *m_reply = nullptr;
    // Asks whether the proxy takes connections, after a failure that does not tell.
    std::unique_ptr<QTcpSocket> m_probe;
    // The proxy settings of the last request, which a refusal concerns.
    ProxySettings m_proxy;
    int m_redirects = 0;
    ServiceResult m_result;
    // Since the download started, redirects included; it ends at m_deadline, or at a check of m_floor.
    QElapsedTimer m_clock;
    QTimer m_deadline;
    RateFloor m_floor;
    QTimer m_paceCheck;
    // Body bytes read so far, the redirects' included.
    qint64 m_received = 0;
    // The result of the bound that stopped the pending download; none while none did.
    std::optional<ServiceResult> m_bound;
    // The verification error that refused the pending reply's server; X509_V_OK (0) when none did.
    int m_certificateError = 0;
};
