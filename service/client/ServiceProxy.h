#pragma once

#include "BindingReaders.h"
#include "BindingWriters.h"
#include "ServiceResult.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <limits>
#include <string>

class DownloadProgress;
class TlsDeadline;

// The engine and the exchange shared by both service proxies. A proxy is itself the engine through
// which it talks; each generated proxy adds one method per operation of its service, and every such
// method makes one complete exchange: one HTTP POST of the request, then the reading of the reply.
// Objects read from a reply belong to the engine until destroy() or the next soap_destroy.
// One call at a time per proxy; it takes no lock, so the caller serialises the calls.
class ServiceProxy : public soap
{
public:
    ServiceProxy(const ServiceProxy &) = delete;
    ServiceProxy &operator=(const ServiceProxy &) = delete;
    // Ends the engine with every object and connection it holds. Virtual, unlike the runtime's own
    // destructor, so that a proxy can be deleted as a ServiceProxy.
    virtual ~ServiceProxy();

    // Endpoint URL of the next call, not owned. A call that finds it null stores the service's
    // built-in endpoint in it and uses that.
    const char *soap_endpoint = nullptr;

    // Deletes every object that the engine made, then frees its temporary data.
    virtual void destroy();
    // The next request goes without a SOAP header.
    virtual void soap_noheader();
    // The fault read last, or null.
    virtual SOAP_ENV__Fault *soap_fault();
    // The fault's string and detail texts; an empty fault record is made first when there is none.
    virtual const char *soap_fault_string();
    virtual const char *soap_fault_detail();
    virtual int soap_close_socket();
    virtual void soap_print_fault(FILE *fd);
    virtual void soap_stream_fault(std::ostream &os);
    virtual char *soap_sprint_fault(char *buf, size_t len);

    // Whether the last exchange wrote its request out whole: the service may have acted on it, whatever
    // became of the reply.
    bool requestWentOut() const { return requestSent; }

    // What the last exchange's status means (see ServiceResult): the proxy's refusal or a refused certificate
    // when the connection failed on one, the service's reason with its refusal. A call that creates something
    // gets AnswerLost where its answer may have been lost.
    enum class Exchange { Ordinary, Creation };
    ServiceResult result(int status, Exchange exchange = Exchange::Ordinary);

    // The largest reply of an ordinary call, and of a call that brings documents. Far above any real reply;
    // a reply past its bound is unreadable (SOAP_LENGTH), read no further.
    static constexpr size_t replyLimit = 32 * 1024 * 1024;
    static constexpr size_t documentReplyLimit = 512 * 1024 * 1024;
    // An ordinary call's reply is bound by replyLimit and gets no time for its own bytes; a document's by
    // documentReplyLimit, and its deadline also gives the time of the bytes that have arrived at the slowest
    // rate the client waits for (ExchangeBound): a document that comes at that rate or faster is given the
    // time it takes, one that comes slower runs out of time whatever length its head announced.
    enum class ReplyKind { Call, Document };
    // The kind of the calls' replies from now on, until the next setReplyKind().
    void setReplyKind(ReplyKind kind);
    // The calls from now on note what their replies announce and bring in progress (null: nowhere).
    void reportTo(DownloadProgress *progress) { this->progress = progress; }

    // How long a peer may take. Each wait for a connection or a byte is bounded by connectSeconds or
    // stallSeconds; the whole exchange, from the connection (its TLS handshake and a proxy's tunnel
    // included) to the reply's last byte, by ExchangeBound with this allowance and the request's bytes. The
    // bytes the peer sends never extend it, so a peer feeding a reply at any rate cannot hold the caller past
    // it (but for a document's, see ReplyKind). An exchange past its deadline ends as one whose connection was
    // lost.
    void setTimeouts(int connectSeconds, int stallSeconds, std::chrono::milliseconds allowance);

    // Makes a TLS connection accept only a certificate that names host (CertificateCheck); after the
    // runtime's TLS set-up. False when host cannot be set.
    bool requireCertifiedHost(const std::string &host);
    // Puts the exchange's deadline between each TLS connection and its socket, the handshake included, which
    // the runtime runs on its own: a peer answering the hello a byte at a time would otherwise hold it for as
    // long as it likes. After the runtime's TLS set-up; false when the context cannot take it.
    bool boundTlsConnections();

    // Ends this engine's exchange in flight at once, from any thread, and fails every later one before it
    // connects: a socket it waits on is shut down, a TLS handshake stops at its next read. The exchange ends
    // as one whose connection was lost.
    void cut();
    // cut() for every engine there is, and for every exchange begun until as many allowAll() calls followed:
    // an ending program cuts the exchanges in flight instead of waiting for their answers. Any thread.
    static void cutAll();
    static void allowAll();

    // The functions and names of one operation's request and reply records.
    template <class Request, class Reply> struct Operation
    {
        const char *element; // the request's element name
        const char *action;  // its SOAPAction
        void (*mark)(struct soap *, const Request *);
        int (*put)(struct soap *, const Request *, const char *tag, const char *type);
        void (*reset)(struct soap *, Reply *);
        Reply *(*get)(struct soap *, Reply *, const char *tag, const char *type);
    };

protected:
    using NamespaceTable = std::array<Namespace, 6>;

    // The engine is set up as by init(0, 0).
    ServiceProxy(const char *defaultEndpoint, const NamespaceTable &table);

    // Input mode := imode, output and current mode := omode, no endpoint, the proxy's own namespaces.
    void init(int imode, int omode);

    // The envelope and schema rows of the program-wide namespace table, then the row of the service
    // with the given prefix.
    static NamespaceTable namespaceTable(const char *prefix);

    // The exchange of an operation whose result is the single int or text member of its reply.
    template <class Request, class Reply, class Value>
    int exchangeValue(const Operation<Request, Reply> &op, const Request &request, Value Reply::*member,
                      Value &result)
    {
        if (int status = send(op, request))
            return status;
        resetValue(&result);
        Reply *reply = nullptr;
        if (int status = receive([&] { return (reply = op.get(this, nullptr, "", "")) != nullptr; }))
            return status;
        result = reply->*member;
        return soap_closesock(this);
    }

    // The exchange of an operation whose reply is read into the caller's response record.
    template <class Request, class Reply>
    int exchangeRecord(const Operation<Request, Reply> &op, const Request &request, Reply &result)
    {
        if (int status = send(op, request))
            return status;
        op.reset(this, &result);
        if (int status = receive([&] { return op.get(this, &result, "", "") != nullptr; }))
            return status;
        return soap_closesock(this);
    }

private:
    // Counts the request's length, connects (the head names the action) and sends it.
    template <class Request, class Reply>
    int send(const Operation<Request, Reply> &op, const Request &request)
    {
        beginRequest();
        op.mark(this, &request);
        const auto body = [&] { return op.put(this, &request, op.element, nullptr); };
        if (soap_begin_count(this) || ((mode & SOAP_IO_LENGTH) && writeMessage(body)) || soap_end_count(this))
            return error;
        if (mode & SOAP_IO_LENGTH)
            requestBytes = std::int64_t(count);
        if (soap_connect(this, soap_endpoint, op.action))
            return connectFailure();
        if (writeMessage(body) || soap_end_send(this))
            return soap_closesock(this);
        requestSent = true;
        return SOAP_OK;
    }

    template <class Body> bool writeMessage(const Body &body)
    {
        return soap_envelope_begin_out(this) || soap_putheader(this) || soap_body_begin_out(this) || body() ||
               soap_body_end_out(this) || soap_envelope_end_out(this);
    }

    // Reads the reply up to its body, lets read take the body's element and reads the rest; the
    // connection stays open on success so that the caller can take its result first.
    template <class Read> int receive(const Read &read)
    {
        int status = beginReply();
        if (!status)
            status = !read() || error ? recvFault(0) : endReply();
        // The runtime reads the cut-off as the end of the connection; it is the reply that was at fault.
        return replyOverBound ? error = SOAP_LENGTH : status;
    }
    // The runtime's fault reading, with the fault's kind decided by the namespace of its code.
    int recvFault(int check);
    enum class Stage { Connect, Reply };
    // A connection that could not be made: notes the proxy's refusal or a refused certificate, and gives
    // the runtime's status (SOAP_EOF for a handshake cut off at the deadline).
    int connectFailure();
    // Notes the proxy's refusal at that stage, when the proxy gave it: any error status to the tunnel request
    // during the connect, or a 407 to a plain request in the reply. The failure keeps its status.
    int proxyRefusal(int failure, Stage stage);
    // The engine's head reader: the runtime's, noting the status of the proxy's answer to a tunnel request.
    static int parseHead(struct soap *engine);
    // The runtime's header reader, noting the Date of the service's replies (ServiceClock) and the length a
    // document's reply announces.
    static int parseHeader(struct soap *engine, const char *key, const char *value);

    void beginRequest();
    // The runtime's transport, bounded by the deadline and the reply's bound (see setTimeouts and
    // setReplyKind); each passes on to the transport that the engine had.
    static SOAP_SOCKET openBounded(struct soap *engine, const char *endpoint, const char *host, int port);
    // The runtime's socket closing, done where cut() cannot meet a number that is free for reuse already.
    static int closeSocket(struct soap *engine, SOAP_SOCKET socket);
    // Whether this engine's exchanges are cut (cut(), cutAll()).
    bool isCut() const;
    // Shuts the socket of the exchange in flight down; with the engines' lock held.
    void shutDownSocket();
    static int sendBounded(struct soap *engine, const char *data, size_t size);
    static size_t receiveBounded(struct soap *engine, char *data, size_t size);
    // Sees the reply as the runtime reads it, inflated when it came compressed: a small compressed reply
    // must not unfold past the bound either.
    static int readBounded(struct soap *engine, const char *data, size_t size);
    void installBoundedTransport();
    // When the exchange must have ended: its start, the allowance and the time of the bytes it counts
    // (see setTimeouts); time_point::max() without an allowance.
    std::chrono::steady_clock::time_point deadline() const;
    // Milliseconds until the exchange's deadline; 0 or less once it has passed, noDeadline without one.
    std::int64_t timeLeftMs() const;
    // Gives the deadline as it stands to the TLS connection (boundTlsConnections).
    void passDeadlineOn();
    static constexpr std::int64_t noDeadline = std::numeric_limits<std::int64_t>::max();
    // A wait of at most limitSeconds that ends at the deadline, in the runtime's microseconds (negative).
    int waitWithin(int limitSeconds) const;
    int beginReply();
    int endReply();
    void resetValue(int *value);
    void resetValue(std::string *value);

    int (*runtimeParse)(struct soap *) = nullptr;
    int (*runtimeParseHeader)(struct soap *, const char *, const char *) = nullptr;
    // The status of the proxy's answer to this call's tunnel request; 0 when there was none.
    int tunnelStatus = 0;
    bool readingTunnelAnswer = false;
    std::string lastReplyDate;
    bool requestSent = false;
    SOAP_SOCKET (*runtimeOpen)(struct soap *, const char *, const char *, int) = nullptr;
    int (*runtimeSend)(struct soap *, const char *, size_t) = nullptr;
    size_t (*runtimeReceive)(struct soap *, char *, size_t) = nullptr;
    int (*runtimeRead)(struct soap *, const char *, size_t) = nullptr;
    int (*runtimeCloseSocket)(struct soap *, SOAP_SOCKET) = nullptr;
    int connectSeconds = 0;
    int stallSeconds = 0;
    std::chrono::milliseconds allowance{0};
    std::chrono::steady_clock::time_point exchangeStart;
    // The request's length as counted before it went, and the bytes of it sent so far (the larger counts:
    // a request sent without a counted length has only the latter).
    std::int64_t requestBytes = 0;
    std::int64_t bytesSent = 0;
    // The reply's announced length, noted for a document only.
    std::int64_t announcedBytes = 0;
    DownloadProgress *progress = nullptr;
    ReplyKind replyKind = ReplyKind::Call;
    // Owned by the TLS context; null until boundTlsConnections(). Read by cut() on other threads.
    std::atomic<TlsDeadline *> tlsDeadline{nullptr};
    std::atomic<bool> cutOff{false};
    size_t replyBound = replyLimit;
    size_t bytesReceived = 0;
    size_t bytesRead = 0;
    bool replyOverBound = false;
    // The first verification error of this call's handshake; X509_V_OK (0) when none.
    int certificateError = 0;
    // Why this call's connection failed, when it was the proxy's answer (its HTTP status) or the certificate
    // (its verification error); 0 otherwise.
    int proxyAnswer = 0;
    int refusedCertificate = 0;
    const char *const defaultEndpoint;
    const NamespaceTable &ownNamespaces;
};
