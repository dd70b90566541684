#include "ServiceProxy.h"

#include "CertificateCheck.h"
#include "DownloadProgress.h"
#include "ExchangeBound.h"
#include "HttpPost.h"
#include "ServiceClock.h"
#include "TlsDeadline.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <sys/socket.h>

namespace {

const char *const SoapEncoding = "http://schemas.xmlsoap.org/soap/encoding/";

enum class FaultSide { Client, Server, Other };

// Which side a fault code blames, by its namespace and local name. The reader has already rewritten the
// code's prefix: either envelope namespace reads as "SOAP-ENV", whatever the reply called it, and a
// namespace outside the table as "URI":name.
FaultSide faultSide(const char *code)
{
    if (!code)
        return FaultSide::Other;
    const std::string text(code);
    const size_t colon = text.find(':');
    if (colon == std::string::npos || text.compare(0, colon, "SOAP-ENV") != 0)
        return FaultSide::Other;
    const std::string local = text.substr(colon + 1);
    if (local == "Client" || local == "Sender")
        return FaultSide::Client;
    if (local == "Server" || local == "Receiver")
        return FaultSide::Server;
    return FaultSide::Other;
}

// The program-wide table starts with the rows SOAP-ENV, SOAP-ENC, xsi and xsd.
const size_t EnvelopeRows = 4;

// Every engine there is, so that cutAll() reaches them. Its lock is also held while an engine closes a
// socket, so that a cut never shuts down a number that is closed already and may belong to another file.
std::mutex enginesLock;
std::set<ServiceProxy *> &engines()
{
    // Never destroyed: an engine of an abandoned thread may still go while the process ends.
    static auto *const all = new std::set<ServiceProxy *>;
    return *all;
}
// The cutAll() calls not yet followed by allowAll(); with the lock held.
int cutsInForce = 0;
std::atomic<bool> allCut{false};

} // namespace

ServiceProxy::ServiceProxy(const char *defaultEndpoint, const NamespaceTable &table)
    : defaultEndpoint(defaultEndpoint), ownNamespaces(table)
{
    init(0, 0);
    runtimeParse = fparse;
    runtimeParseHeader = fparsehdr;
    const std::lock_guard<std::mutex> locked(enginesLock);
    engines().insert(this);
}

ServiceProxy::~ServiceProxy()
{
    {
        const std::lock_guard<std::mutex> locked(enginesLock);
        engines().erase(this);
        // The runtime closes the socket once this part of the engine is gone.
        if (fclosesocket == &ServiceProxy::closeSocket)
            fclosesocket = runtimeCloseSocket;
    }
    // The runtime's own destructor only closes the context down; the objects and the temporary data
    // of the last reply would be lost with it.
    destroy();
}

void ServiceProxy::cut()
{
    const std::lock_guard<std::mutex> locked(enginesLock);
    cutOff = true;
    if (TlsDeadline *deadline = tlsDeadline.load())
        deadline->cut();
    shutDownSocket();
}

void ServiceProxy::cutAll()
{
    const std::lock_guard<std::mutex> locked(enginesLock);
    ++cutsInForce;
    allCut = true;
    TlsDeadline::cutAll(true);
    for (ServiceProxy *engine : engines())
        engine->shutDownSocket();
}

void ServiceProxy::allowAll()
{
    const std::lock_guard<std::mutex> locked(enginesLock);
    cutsInForce = std::max(cutsInForce - 1, 0);
    allCut = cutsInForce > 0;
    TlsDeadline::cutAll(allCut);
}

bool ServiceProxy::isCut() const
{
    return cutOff || allCut;
}

void ServiceProxy::shutDownSocket()
{
    // The engine's thread sets the socket as it connects, before the connection's wait; a number is only
    // ever closed under the lock held here, which takes it out of the engine first.
    const SOAP_SOCKET open = __atomic_load_n(&socket, __ATOMIC_ACQUIRE);
    if (soap_valid_socket(open))
        ::shutdown(open, SHUT_RDWR);
}

int ServiceProxy::closeSocket(struct soap *engine, SOAP_SOCKET socket)
{
    auto *self = static_cast<ServiceProxy *>(engine);
    const std::lock_guard<std::mutex> locked(enginesLock);
    if (engine->socket == socket)
        __atomic_store_n(&engine->socket, SOAP_INVALID_SOCKET, __ATOMIC_RELEASE);
    return self->runtimeCloseSocket(engine, socket);
}

void ServiceProxy::init(int imode, int omode)
{
    this->imode = imode;
    this->omode = omode;
    mode = omode;
    soap_endpoint = nullptr;
    soap_set_namespaces(this, ownNamespaces.data());
}

ServiceProxy::NamespaceTable ServiceProxy::namespaceTable(const char *prefix)
{
    NamespaceTable table{};
    std::copy(::namespaces, ::namespaces + EnvelopeRows, table.begin());
    for (const Namespace *row = ::namespaces + EnvelopeRows; row->id; ++row) {
        if (std::strcmp(row->id, prefix) == 0)
            table[EnvelopeRows] = *row;
    }
    return table;
}

void ServiceProxy::destroy()
{
    soap_destroy(this);
    soap_end(this);
}

void ServiceProxy::soap_noheader()
{
    header = nullptr;
}

SOAP_ENV__Fault *ServiceProxy::soap_fault()
{
    return fault;
}

const char *ServiceProxy::soap_fault_string()
{
    return ::soap_fault_string(this);
}

const char *ServiceProxy::soap_fault_detail()
{
    return ::soap_fault_detail(this);
}

int ServiceProxy::soap_close_socket()
{
    return soap_closesock(this);
}

void ServiceProxy::soap_print_fault(FILE *fd)
{
    ::soap_print_fault(this, fd);
}

void ServiceProxy::soap_stream_fault(std::ostream &os)
{
    ::soap_stream_fault(this, os);
}

char *ServiceProxy::soap_sprint_fault(char *buf, size_t len)
{
    return ::soap_sprint_fault(this, buf, len);
}

void ServiceProxy::beginRequest()
{
    if (!soap_endpoint)
        soap_endpoint = defaultEndpoint;
    encodingStyle = SoapEncoding;
    // Set on every call: re-initialising the engine puts the runtime's own head writer back.
    installHttpPost(this);
    fparse = parseHead;
    fparsehdr = parseHeader;
    tunnelStatus = 0;
    requestSent = false;
    installBoundedTransport();
    exchangeStart = std::chrono::steady_clock::now();
    requestBytes = 0;
    bytesSent = 0;
    announcedBytes = 0;
    bytesReceived = 0;
    bytesRead = 0;
    replyOverBound = false;
    certificateError = 0;
    proxyAnswer = 0;
    refusedCertificate = 0;
    soap_begin(this);
    soap_serializeheader(this);
}

int ServiceProxy::beginReply()
{
    if (soap_begin_recv(this))
        return proxyRefusal(soap_closesock(this), Stage::Reply);
    if (soap_envelope_begin_in(this) || soap_recv_header(this) || soap_body_begin_in(this))
        return soap_closesock(this);
    return recvFault(1);
}

int ServiceProxy::parseHead(struct soap *engine)
{
    auto *self = static_cast<ServiceProxy *>(engine);
    // The runtime writes the tunnel request with this status, and reads the proxy's answer right after.
    const bool tunnelAnswer = engine->status == SOAP_CONNECT;
    self->readingTunnelAnswer = tunnelAnswer;
    const int result = self->runtimeParse(engine);
    self->readingTunnelAnswer = false;
    if (tunnelAnswer)
        self->tunnelStatus = engine->status;
    return result;
}

int ServiceProxy::parseHeader(struct soap *engine, const char *key, const char *value)
{
    // The service's own clock, which dates the items it makes (a proxy's answer to a tunnel request is
    // not the service's).
    auto *self = static_cast<ServiceProxy *>(engine);
    // Replies of one second share the text: read once.
    if (!self->readingTunnelAnswer && !soap_tag_cmp(key, "Date") && self->lastReplyDate != value) {
        self->lastReplyDate = value;
        ServiceClock::noteReplyDate(value);
    }
    const bool announcedLength = self->replyKind == ReplyKind::Document && !soap_tag_cmp(key, "Content-Length");
    if (!self->readingTunnelAnswer && announcedLength) {
        const std::int64_t bound = std::int64_t(self->replyBound);
        self->announcedBytes = std::clamp<std::int64_t>(std::strtoll(value, nullptr, 10), 0, bound);
        if (self->progress)
            self->progress->noteAnnounced(self->announcedBytes);
    }
    return self->runtimeParseHeader(engine, key, value);
}

void ServiceProxy::setTimeouts(int connectSeconds, int stallSeconds, std::chrono::milliseconds allowance)
{
    this->connectSeconds = connectSeconds;
    this->stallSeconds = stallSeconds;
    this->allowance = allowance;
    connect_timeout = connectSeconds;
    send_timeout = stallSeconds;
    recv_timeout = stallSeconds;
}

void ServiceProxy::setReplyKind(ReplyKind kind)
{
    replyKind = kind;
    replyBound = kind == ReplyKind::Document ? documentReplyLimit : replyLimit;
}

bool ServiceProxy::requireCertifiedHost(const std::string &host)
{
    // The runtime's own check of the name would accept the common name beside names that exclude it.
    ssl_flags |= SOAP_SSL_SKIP_HOST_CHECK;
    return CertificateCheck::requireHost(ctx, host, &certificateError);
}

bool ServiceProxy::boundTlsConnections()
{
    TlsDeadline *deadline = TlsDeadline::of(ctx);
    if (deadline && cutOff)
        deadline->cut();
    tlsDeadline = deadline;
    return deadline != nullptr;
}

namespace {

// Puts ours in the engine's slot, keeping what was there underneath; installed twice, it stays once.
template <typename Callback> void interpose(Callback &slot, Callback ours, Callback &underneath)
{
    if (slot == ours)
        return;
    underneath = slot;
    slot = ours;
}

} // namespace

void ServiceProxy::installBoundedTransport()
{
    // Whatever transport the engine has (a test may have put its own in) stays underneath.
    interpose(fopen, &ServiceProxy::openBounded, runtimeOpen);
    interpose(fsend, &ServiceProxy::sendBounded, runtimeSend);
    interpose(frecv, &ServiceProxy::receiveBounded, runtimeReceive);
    interpose(fpreparerecv, &ServiceProxy::readBounded, runtimeRead);
    interpose(fclosesocket, &ServiceProxy::closeSocket, runtimeCloseSocket);
}

std::chrono::steady_clock::time_point ServiceProxy::deadline() const
{
    if (allowance <= std::chrono::milliseconds::zero())
        return std::chrono::steady_clock::time_point::max();
    const std::int64_t arrived = replyKind == ReplyKind::Document ? std::int64_t(bytesReceived) : 0;
    return exchangeStart + ExchangeBound::of(allowance, std::max(requestBytes, bytesSent) + arrived);
}

std::int64_t ServiceProxy::timeLeftMs() const
{
    using namespace std::chrono;
    const steady_clock::time_point until = deadline();
    if (until == steady_clock::time_point::max())
        return noDeadline;
    return duration_cast<milliseconds>(until - steady_clock::now()).count();
}

void ServiceProxy::passDeadlineOn()
{
    if (TlsDeadline *connections = tlsDeadline.load())
        connections->set(deadline());
}

int ServiceProxy::waitWithin(int limitSeconds) const
{
    const std::int64_t leftMs = timeLeftMs();
    if (leftMs == noDeadline)
        return limitSeconds;
    const std::int64_t limitUs = std::int64_t(limitSeconds) * 1000000;
    const std::int64_t leftUs = std::max<std::int64_t>(leftMs, 1) * 1000;
    const std::int64_t waitUs = limitSeconds > 0 ? std::min(limitUs, leftUs) : leftUs;
    return -int(std::min<std::int64_t>(waitUs, INT_MAX));
}

SOAP_SOCKET ServiceProxy::openBounded(struct soap *engine, const char *endpoint, const char *host, int port)
{
    auto *self = static_cast<ServiceProxy *>(engine);
    if (self->isCut() || self->timeLeftMs() <= 0) {
        engine->errnum = 0;
        engine->error = SOAP_TCP_ERROR;
        return SOAP_INVALID_SOCKET;
    }
    // The handshake of a TLS connection happens here too, with the connection's and the stall's waits; the
    // runtime restarts those at each byte, so the deadline itself goes to the connection.
    engine->connect_timeout = self->waitWithin(self->connectSeconds);
    engine->send_timeout = engine->recv_timeout = self->waitWithin(self->stallSeconds);
    self->passDeadlineOn();
    return self->runtimeOpen(engine, endpoint, host, port);
}

int ServiceProxy::sendBounded(struct soap *engine, const char *data, size_t size)
{
    auto *self = static_cast<ServiceProxy *>(engine);
    if (self->isCut() || self->timeLeftMs() <= 0)
        return engine->error = SOAP_EOF;
    engine->send_timeout = self->waitWithin(self->stallSeconds);
    self->passDeadlineOn();
    const int status = self->runtimeSend(engine, data, size);
    if (status == SOAP_OK)
        self->bytesSent += std::int64_t(size);
    return status;
}

size_t ServiceProxy::receiveBounded(struct soap *engine, char *data, size_t size)
{
    auto *self = static_cast<ServiceProxy *>(engine);
    // A read of nothing is the end of the reply to the runtime.
    if (self->isCut() || self->timeLeftMs() <= 0 || self->replyOverBound)
        return 0;
    engine->recv_timeout = self->waitWithin(self->stallSeconds);
    self->passDeadlineOn();
    const size_t received = self->runtimeReceive(engine, data, size);
    self->bytesReceived += received;
    if (self->progress)
        self->progress->noteReceived(std::int64_t(self->bytesReceived));
    if (self->bytesReceived > self->replyBound) {
        self->replyOverBound = true;
        return 0;
    }
    return received;
}

int ServiceProxy::readBounded(struct soap *engine, const char *data, size_t size)
{
    auto *self = static_cast<ServiceProxy *>(engine);
    self->bytesRead += size;
    if (self->bytesRead > self->replyBound) {
        self->replyOverBound = true;
        return engine->error = SOAP_LENGTH;
    }
    return self->runtimeRead ? self->runtimeRead(engine, data, size) : SOAP_OK;
}

int ServiceProxy::connectFailure()
{
    const int failure = proxyRefusal(soap_closesock(this), Stage::Connect);
    if (proxyAnswer != 0 || failure != SOAP_SSL_ERROR)
        return failure;
    // A handshake cut off at the deadline, or cut: the service was not reached in time.
    if (certificateError == 0 && (isCut() || timeLeftMs() <= 0))
        return error = SOAP_EOF;
    refusedCertificate = certificateError;
    return failure;
}

int ServiceProxy::proxyRefusal(int failure, Stage stage)
{
    // Over HTTPS the proxy only ever answers the tunnel request: what comes through the tunnel is the
    // service's. The runtime accepts some error answers to it (a 500 may carry a fault) and fails later,
    // in the TLS handshake, so the answer's status decides, not the failure. Over plain HTTP every reply
    // passes the proxy, and only a 407 is surely its own.
    int answer = 0;
    if (stage == Stage::Connect)
        answer = tunnelStatus >= 300 && tunnelStatus < 600 ? tunnelStatus : 0;
    else if (proxy_host && soap_tag_cmp(soap_endpoint, "http:*") == 0 && status == 407)
        answer = status;
    proxyAnswer = answer;
    return failure;
}

namespace {

// The longest reason kept: it is shown in a tool tip and a dialog, and comes from the other side.
const int refusalReasonLimit = 300;

} // namespace

ServiceResult ServiceProxy::result(int status, Exchange exchange)
{
    if (status == SOAP_OK)
        return ServiceResult();
    if (proxyAnswer != 0)
        return ServiceResult::proxyRefused(proxyAnswer);
    if (refusedCertificate != 0)
        return ServiceResult::certificateRefused(status, CertificateCheck::reason(refusedCertificate));
    // The text of a SOAP fault, on one line and bounded.
    const bool fault = status == SOAP_CLI_FAULT || status == SOAP_SVR_FAULT || status == SOAP_FAULT;
    const char *text = fault ? soap_fault_string() : nullptr;
    const QString reason = text ? QString::fromUtf8(text).simplified().left(refusalReasonLimit) : QString();
    if (exchange == Exchange::Creation)
        return ServiceResult::ofCreation(status, requestSent, reason);
    return ServiceResult::ofStatus(status, reason);
}

int ServiceProxy::recvFault(int check)
{
    const int status = soap_recv_fault(this, check);
    // The runtime matches the code's prefix only against the reply's own bindings, which are gone by the
    // time it looks: a reply that names the envelope namespace other than "SOAP-ENV" would read as an
    // unknown fault, and a Server fault would then look like a refusal.
    if (!fault || (status != SOAP_CLI_FAULT && status != SOAP_SVR_FAULT && status != SOAP_FAULT))
        return status;
    const char *const *code = soap_faultcode(this);
    switch (faultSide(code ? *code : nullptr)) {
    case FaultSide::Client:
        return error = SOAP_CLI_FAULT;
    case FaultSide::Server:
        return error = SOAP_SVR_FAULT;
    default:
        return status;
    }
}

int ServiceProxy::endReply()
{
    if (soap_body_end_in(this) || soap_envelope_end_in(this) || soap_end_recv(this))
        return soap_closesock(this);
    return SOAP_OK;
}

void ServiceProxy::resetValue(int *value)
{
    soap_default_int(this, value);
}

void ServiceProxy::resetValue(std::string *value)
{
    soap_default_std__string(this, value);
}
