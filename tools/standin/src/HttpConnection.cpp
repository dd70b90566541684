/*
 * Serves one HTTP request on one socket. readRequest gathers bytes until the request parses, then
 * hands the handler's reply to deliver. deliver honours the reply's directives in a fixed order:
 * hold, delay, drop, trickle, filler, and otherwise a plain, possibly cut, write. A held or
 * delayed reply is delivered again with that directive cleared, so a reply both held and delayed
 * waits for the gate and then for the delay. The idle timer aborts a connection after 30 seconds
 * without progress, and each piece sent restarts it.
 */
#include "HttpConnection.h"

#include <QTcpSocket>
#include <algorithm>

namespace {

constexpr int IdleTimeoutMs = 30000;

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, bool https, const Handler &handler, HoldGate *gate,
                               QObject *parent)
    : QObject(parent), socket(socket), https(https), handler(handler), gate(gate)
{
    // Parenting the socket here makes it go with the connection when deleteLater runs.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequest);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    idleTimer.setSingleShot(true);
    connect(&idleTimer, &QTimer::timeout, socket, &QTcpSocket::abort);
    idleTimer.start(IdleTimeoutMs);
    // Reads any bytes that arrived before the readyRead connection was made.
    readRequest();
}

void HttpConnection::readRequest()
{
    // Only one request is answered; anything the client sends after it is discarded.
    if (answered) {
        socket->readAll();
        return;
    }
    buffer.append(socket->readAll());
    HttpRequest request;
    switch (HttpRequest::parse(buffer, request)) {
    case HttpRequest::Parse::Incomplete:
        return;
    case HttpRequest::Parse::Invalid:
        answered = true;
        deliver(HttpReply::make(400, "text/plain", "malformed request\n"));
        return;
    case HttpRequest::Parse::TooLarge:
        answered = true;
        deliver(HttpReply::make(413, "text/plain", "request too large\n"));
        return;
    case HttpRequest::Parse::Complete:
        answered = true;
        deliver(handler(request, https));
        return;
    }
}

void HttpConnection::deliver(const HttpReply &reply)
{
    if (reply.held) {
        HttpReply now = reply;
        now.held = false;
        // A held call may take as long as the test needs; the client's own time-outs still apply.
        idleTimer.stop();
        // As a single-shot connection, each held reply waits for one release and is then sent
        // once.
        connect(
            gate, &HoldGate::released, this,
            [this, now] {
                idleTimer.start(IdleTimeoutMs);
                deliver(now);
            },
            Qt::SingleShotConnection);
        return;
    }
    if (reply.delayMs > 0) {
        HttpReply now = reply;
        now.delayMs = 0;
        // The idle limit is stretched by the delay, so the wait itself does not abort the
        // connection.
        idleTimer.start(IdleTimeoutMs + reply.delayMs);
        QTimer::singleShot(reply.delayMs, this, [this, now] { deliver(now); });
        return;
    }
    if (reply.closeWithoutReply) {
        socket->abort();
        return;
    }
    if (reply.trickleMs > 0) {
        // The first trickleAfter bytes go out at once, and the rest go one per tick.
        socket->write(reply.bytes.left(reply.trickleAfter));
        pending = reply.bytes.mid(reply.trickleAfter);
        trickle(reply.trickleMs);
        return;
    }
    if (reply.fillAt >= 0) {
        socket->write(reply.bytes.left(reply.fillAt));
        pending = reply.bytes.mid(reply.fillAt);
        fillerLeft = reply.fillBytes;
        fillChar = reply.fillChar;
        if (reply.fillRate > 0) {
            feed(reply.fillRate);
            return;
        }
        connect(socket, &QTcpSocket::bytesWritten, this, &HttpConnection::flood);
        flood();
        return;
    }
    socket->write(reply.cutAfter >= 0 ? reply.bytes.left(reply.cutAfter) : reply.bytes);
    // Leaves once everything queued has been written, which also ends a cut reply early.
    socket->disconnectFromHost();
}

void HttpConnection::trickle(int trickleMs)
{
    connect(&trickleTimer, &QTimer::timeout, this, [this] {
        idleTimer.start(IdleTimeoutMs);
        socket->write(pending.left(1));
        pending.remove(0, 1);
        if (pending.isEmpty()) {
            trickleTimer.stop();
            socket->disconnectFromHost();
        }
    });
    trickleTimer.start(trickleMs);
}

void HttpConnection::feed(qint64 fillRate)
{
    constexpr int tickMs = 100;
    connect(&feedTimer, &QTimer::timeout, this, [this, fillRate] {
        idleTimer.start(IdleTimeoutMs);
        // A client that stopped reading is not fed further.
        if (socket->bytesToWrite() > fillRate)
            return;
        // Writes a tenth of a second's worth per tick, at least one byte. Example: rate 50 gives 5
        // bytes a tick; rate 5 gives 0, raised to 1, so 10 bytes a second.
        const qint64 piece = std::min(fillerLeft, std::max<qint64>(fillRate * tickMs / 1000, 1));
        socket->write(QByteArray(piece, fillChar));
        fillerLeft -= piece;
        if (fillerLeft > 0)
            return;
        feedTimer.stop();
        socket->write(pending);
        socket->disconnectFromHost();
    });
    feedTimer.start(tickMs);
}

void HttpConnection::flood()
{
    // A little ahead of the client, never the whole filler in memory.
    constexpr qint64 pieceBytes = 256 * 1024;
    idleTimer.start(IdleTimeoutMs);
    // While more than a piece is still queued, it waits for the next bytesWritten.
    if (socket->bytesToWrite() > pieceBytes)
        return;
    if (fillerLeft > 0) {
        const qint64 piece = std::min(fillerLeft, pieceBytes);
        socket->write(QByteArray(piece, fillChar));
        fillerLeft -= piece;
        return;
    }
    disconnect(socket, &QTcpSocket::bytesWritten, this, &HttpConnection::flood);
    socket->write(pending);
    socket->disconnectFromHost();
}
