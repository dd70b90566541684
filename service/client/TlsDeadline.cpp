#include "TlsDeadline.h"

#include <openssl/bio.h>
#include <openssl/ssl.h>

namespace {

void freeDeadline(void *, void *deadline, CRYPTO_EX_DATA *, int, long, void *)
{
    delete static_cast<TlsDeadline *>(deadline);
}

int deadlineSlot()
{
    static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, freeDeadline);
    return slot;
}

const TlsDeadline *deadlineOf(BIO *filter)
{
    return static_cast<const TlsDeadline *>(BIO_get_data(filter));
}

// Past the deadline a read or write fails for good, as a lost connection would: no retry is asked for, so
// the handshake or the record it was part of ends at once.
template <typename Data, typename Bytes, int (*passOn)(BIO *, Bytes, int)>
int filtered(BIO *filter, Data data, int size)
{
    BIO_clear_retry_flags(filter);
    if (deadlineOf(filter)->hasPassed())
        return -1;
    const int result = passOn(BIO_next(filter), data, size);
    BIO_copy_next_retry(filter);
    return result;
}

long controlFiltered(BIO *filter, int command, long number, void *pointer)
{
    BIO *next = BIO_next(filter);
    return next ? BIO_ctrl(next, command, number, pointer) : 0;
}

int createFiltered(BIO *filter)
{
    BIO_set_init(filter, 1);
    return 1;
}

// The filter's type, which tells it apart in a connection's chain.
int filterType()
{
    static const int type = BIO_get_new_index() | BIO_TYPE_FILTER;
    return type;
}

const BIO_METHOD *filterMethod()
{
    static BIO_METHOD *const method = [] {
        BIO_METHOD *made = BIO_meth_new(filterType(), "exchange deadline");
        if (made) {
            BIO_meth_set_read(made, filtered<char *, void *, BIO_read>);
            BIO_meth_set_write(made, filtered<const char *, const void *, BIO_write>);
            BIO_meth_set_ctrl(made, controlFiltered);
            BIO_meth_set_create(made, createFiltered);
        }
        return made;
    }();
    return method;
}

// The runtime gives a new connection its socket, one BIO for both ways, just before the handshake: the
// filter goes between them then, for the connection's whole life.
void onStateChange(const SSL *constConnection, int where, int)
{
    if (!(where & SSL_CB_HANDSHAKE_START))
        return;
    auto *connection = const_cast<SSL *>(constConnection);
    BIO *socket = SSL_get_rbio(connection);
    auto *deadline =
        static_cast<TlsDeadline *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), deadlineSlot()));
    // A renegotiation finds the filter in place already.
    if (!deadline || !socket || socket != SSL_get_wbio(connection) || BIO_find_type(socket, filterType()))
        return;
    BIO *filter = filterMethod() ? BIO_new(filterMethod()) : nullptr;
    if (!filter)
        return;
    BIO_set_data(filter, deadline);
    // The chain holds the socket by a reference of its own; the connection lets go of its two.
    BIO_up_ref(socket);
    BIO_push(filter, socket);
    SSL_set_bio(connection, filter, filter);
}

} // namespace

TlsDeadline *TlsDeadline::of(SSL_CTX *context)
{
    if (!context || deadlineSlot() < 0)
        return nullptr;
    if (auto *deadline = static_cast<TlsDeadline *>(SSL_CTX_get_ex_data(context, deadlineSlot())))
        return deadline;
    auto *deadline = new TlsDeadline;
    if (!SSL_CTX_set_ex_data(context, deadlineSlot(), deadline)) {
        delete deadline;
        return nullptr;
    }
    SSL_CTX_set_info_callback(context, onStateChange);
    return deadline;
}
