#include "Downloader.h"

#include "CertificateCheck.h"
#include "ExchangeBound.h"
#include "ProxyAuthorization.h"
#include "RefusedProxyCredentials.h"
#include "ServiceResult.h"
#include "SettingsStore.h"

#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSslError>
#include <QTcpSocket>
#include <QTimer>
#include <stdsoap2.h>

namespace {

// A redirect chain longer than this is taken for a loop.
constexpr int maximumRedirects = 10;
// How long the proxy may take to accept a connection when a failed download asks whether it is there.
constexpr int probeTimeoutMs = 10000;
// What the network may hold of a body before it is written: a peer sending faster than the disk takes it
// waits, rather than the body piling up in memory.
constexpr qint64 readBufferBytes = 1024 * 1024;

std::chrono::milliseconds allowance = ExchangeBound::defaultAllowance;
std::chrono::milliseconds floorWindow = RateFloor::defaultWindow;
qint64 floorRate = RateFloor::defaultRate;

const QByteArray proxyAuthorizationHeader = QByteArrayLiteral("Proxy-Authorization");

bool isHttp(const QUrl &url) { return url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0; }
bool isHttps(const QUrl &url) { return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

int httpStatus(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(const QNetworkReply *reply)
{
    const int status = httpStatus(reply);
    return status >= 300 && status < 400 && reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

// A connection closed early can end a reply without an error; the length the server announced tells. (Qt
// drops the header when it inflates a compressed body, whose length it no longer describes.)
bool isWholeBody(const QNetworkReply *reply, qint64 received)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return !length.isValid() || length.toLongLong() == received;
}

} // namespace

Downloader::Downloader(QObject *parent) : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stop(ServiceResult::tooSlow()); });
    connect(&m_paceCheck, &QTimer::timeout, this, &Downloader::checkPace);
}

void Downloader::setAllowance(std::chrono::milliseconds value)
{
    allowance = value;
}

void Downloader::setRateFloor(std::chrono::milliseconds window, qint64 bytesPerSecond)
{
    floorWindow = window;
    floorRate = bytesPerSecond;
}

Downloader::~Downloader()
{
    if (m_probe)
        m_probe->disconnect(this);
    if (m_reply) {
        // No signal from a downloader that is going away; the unfinished file is dropped with m_file.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool Downloader::download(const QString &path, const QUrl &url)
{
    if (m_reply || m_probe)
        return false;
    // Anything but a web address could copy a local file into the installer's place.
    if (!url.isValid() || (!isHttp(url) && !isHttps(url)))
        return false;
    if (QFile::exists(path))
        QFile::remove(path);
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        return false;
    }
    m_fileName = path;
    m_result = ServiceResult();
    m_redirects = 0;
    m_certificateError = 0;
    m_bound.reset();
    m_received = 0;
    m_clock.start();
    // Until an answer announces its length, the time of the largest body the download takes.
    m_deadline.start(ExchangeBound::of(allowance, maximumBytes));
    // A trickle gets no more time from the length it announces: the pace is checked from the start.
    m_floor = RateFloor(floorWindow, floorRate);
    m_paceCheck.start(m_floor.step());
    get(url);
    return true;
}

void Downloader::get(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects are followed here, one request each: every hop gets the proxy's credentials as its scheme
    // needs them, and a plain-http request's header never travels on to an https server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    applyProxy(&request);
    m_reply = m_network.get(request);
    m_reply->setReadBufferSize(readBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Downloader::eventHead);
    connect(m_reply, &QNetworkReply::readyRead, this, &Downloader::eventReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::eventDone);
    connect(m_reply, &QNetworkReply::encrypted, this, &Downloader::eventEncrypted);
    connect(m_reply, &QNetworkReply::sslErrors, this, &Downloader::eventSslErrors);
}

int Downloader::certificateVerdict() const
{
    const QSslConfiguration tls = m_reply->sslConfiguration();
    QList<QByteArray> chain;
    for (const QSslCertificate &certificate : tls.peerCertificateChain())
        chain << certificate.toDer();
    QList<QByteArray> trusted;
    for (const QSslCertificate &certificate : tls.caCertificates())
        trusted << certificate.toDer();
    return CertificateCheck::verify(chain, trusted, m_reply->url().host());
}

void Downloader::eventEncrypted()
{
    // Qt also takes a certificate whose common name matches when its alternative names exclude the host;
    // the request goes no further when the names that count exclude it.
    m_certificateError = certificateVerdict();
    if (m_certificateError != 0)
        abortReply();
}

void Downloader::eventSslErrors(const QList<QSslError> &)
{
    // Qt refuses the connection itself; OpenSSL's own verdict names the reason as the SOAP calls name it.
    m_certificateError = certificateVerdict();
    if (m_certificateError == 0)
        m_certificateError = CertificateCheck::unspecified;
}

void Downloader::applyProxy(QNetworkRequest *request)
{
    m_proxy = SettingsStore::instance().proxy();
    if (!m_proxy.isUsed()) {
        m_network.setProxy(QNetworkProxy::NoProxy);
        return;
    }
    // The credentials go as the SOAP calls send them, not through Qt's authenticator, which encodes the
    // password otherwise.
    QNetworkProxy networkProxy(QNetworkProxy::HttpProxy, m_proxy.host, quint16(m_proxy.port));
    const QByteArray authorization = basicProxyAuthorization(m_proxy);
    if (!authorization.isEmpty()) {
        // Qt puts the proxy's own headers on the tunnel's request (https) only; a plain-http request goes
        // to the proxy whole, with its own headers.
        networkProxy.setRawHeader(proxyAuthorizationHeader, authorization);
        if (isHttp(request->url()))
            request->setRawHeader(proxyAuthorizationHeader, authorization);
    }
    m_network.setProxy(networkProxy);
}

void Downloader::eventHead()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (isRedirect(m_reply) || httpStatus(m_reply) / 100 != 2 || !length.isValid())
        return;
    if (length.toLongLong() > maximumBytes) {
        stop(ServiceResult::tooLarge());
        return;
    }
    const std::chrono::milliseconds left =
        ExchangeBound::of(allowance, length.toLongLong()) - std::chrono::milliseconds(m_clock.elapsed());
    m_deadline.start(std::max(left, std::chrono::milliseconds::zero()));
}

void Downloader::eventReadyRead()
{
    const QByteArray bytes = m_reply->readAll();
    if (!count(bytes.size()) || isRedirect(m_reply))
        return;
    if (m_file->write(bytes) != bytes.size())
        abortReply();
}

bool Downloader::count(qint64 bytes)
{
    // A redirect's body is read too, and one without end would otherwise run for ever.
    m_received += bytes;
    m_floor.add(bytes, m_clock.elapsed());
    if (m_received <= maximumBytes)
        return true;
    stop(ServiceResult::tooLarge());
    return false;
}

void Downloader::checkPace()
{
    if (!m_floor.holds(m_clock.elapsed()))
        stop(ServiceResult::tooSlow());
}

void Downloader::stop(const ServiceResult &bound)
{
    if (!m_reply)
        return;
    m_bound = bound;
    abortReply();
}

void Downloader::abortReply()
{
    // Qt tells the end of an aborted reply from inside abort(), before it lets the connection go: handled
    // there, the end and the box it brings up would keep the connection open, still taking bytes, until the
    // box is closed. So the end is handled once abort() has returned.
    QNetworkReply *reply = m_reply;
    disconnect(reply, &QNetworkReply::finished, this, &Downloader::eventDone);
    reply->abort();
    if (m_reply == reply)
        eventDone();
}

void Downloader::eventDone()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();

    if (reply->error() == QNetworkReply::NoError && isRedirect(reply)) {
        const QUrl next = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        // Never from https down to plain http, whose bytes anybody on the way could change.
        const bool allowed = (isHttps(next) || (isHttp(next) && !isHttps(reply->url())));
        if (allowed && ++m_redirects <= maximumRedirects) {
            get(next);
            return;
        }
    }
    // An aborted reply has nothing left to read.
    const bool answered = reply->error() == QNetworkReply::NoError && httpStatus(reply) / 100 == 2;
    const QByteArray rest = answered ? reply->readAll() : QByteArray();
    m_received += rest.size();
    if (answered && !m_bound && m_received > maximumBytes)
        m_bound = ServiceResult::tooLarge();
    const bool received =
        answered && !m_bound && m_file->write(rest) == rest.size() && isWholeBody(reply, m_file->pos());
    if (!received)
        m_file->cancelWriting();
    const bool error = !m_file->commit() || !received;
    m_file.reset();
    if (!error) {
        finish(ServiceResult());
    } else if (m_bound) {
        finish(*m_bound);
    } else if (m_certificateError != 0) {
        finish(ServiceResult::certificateRefused(SOAP_SSL_ERROR, CertificateCheck::reason(m_certificateError)));
    } else if (m_proxy.isUsed() && reply->error() == QNetworkReply::UnknownNetworkError) {
        probeProxy();
    } else {
        finish(failureOf(reply->error()));
    }
}

ServiceResult Downloader::failureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return ServiceResult::proxyRefused(407);
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::UnknownProxyError:
        return ServiceResult::proxyRefused(0);
    // Through a proxy these concern the connection to the proxy.
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return ServiceResult::ofStatus(SOAP_TCP_ERROR);
    default:
        return ServiceResult::notReceived();
    }
}

void Downloader::probeProxy()
{
    // Qt reports a proxy out of reach and a proxy that refused the tunnel (403, 5xx) alike: whether the proxy
    // takes a connection tells them apart.
    m_probe = std::make_unique<QTcpSocket>();
    connect(m_probe.get(), &QTcpSocket::connected, this, [this] { finish(ServiceResult::proxyRefused(0)); });
    connect(m_probe.get(), &QTcpSocket::errorOccurred, this, [this] { finish(ServiceResult::ofStatus(SOAP_TCP_ERROR)); });
    QTimer::singleShot(probeTimeoutMs, this, [this, probe = m_probe.get()] {
        if (m_probe.get() == probe)
            finish(ServiceResult::ofStatus(SOAP_TCP_ERROR));
    });
    m_probe->connectToHost(m_proxy.host, quint16(m_proxy.port));
}

void Downloader::finish(const ServiceResult &result)
{
    m_deadline.stop();
    m_paceCheck.stop();
    if (m_probe) {
        m_probe->disconnect(this);
        m_probe.release()->deleteLater();
    }
    m_result = result;
    RefusedProxyCredentials::note(result, m_proxy);
    emit signalDone(m_fileName, !result.isDone());
}
