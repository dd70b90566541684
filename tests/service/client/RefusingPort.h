#pragma once

#include <QHostAddress>
#include <QTcpSocket>

// A loopback port that refuses every connection for as long as this object lives: a socket is bound to it
// and never listens. Bound without address sharing, the port cannot be taken by another test's server in
// the meantime, which a port picked by opening and closing a listener could.
class RefusingPort
{
public:
    RefusingPort() { m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    // 0 when no port could be bound.
    quint16 port() const { return m_socket.localPort(); }

private:
    QTcpSocket m_socket;
};
