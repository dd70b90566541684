#include "DocumentReceiver.h"

#include <array>

namespace {

// The value of a Base64 digit; -1 for anything else (line breaks, padding), which the decoding skips as
// QByteArray::fromBase64 does.
int digitValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

DocumentReceiver::DocumentReceiver(struct soap *engine, const QString &target) : engine(engine), file(target)
{
    file.open(QIODevice::WriteOnly);
    engine->user = this;
    engine->fmimewriteopen = open;
    engine->fmimewrite = write;
    engine->fmimewriteclose = close;
}

DocumentReceiver::~DocumentReceiver()
{
    engine->fmimewriteopen = nullptr;
    engine->fmimewrite = nullptr;
    engine->fmimewriteclose = nullptr;
    engine->user = nullptr;
}

int DocumentReceiver::finish(int status)
{
    if (status != SOAP_OK) {
        file.cancelWriting();
        return status;
    }
    if (failed || documents == 0 || !file.commit())
        return SOAP_NO_DATA;
    return SOAP_OK;
}

DocumentReceiver *DocumentReceiver::of(struct soap *engine)
{
    return static_cast<DocumentReceiver *>(engine->user);
}

void *DocumentReceiver::open(struct soap *engine, void *, const char *, const char *, const char *,
                             soap_mime_encoding)
{
    DocumentReceiver *receiver = of(engine);
    receiver->bits = 0;
    receiver->bitCount = 0;
    // Never null: a null handle would make the runtime keep the attachment in memory instead.
    return receiver;
}

int DocumentReceiver::write(struct soap *, void *handle, const char *data, size_t size)
{
    static_cast<DocumentReceiver *>(handle)->decode(data, size);
    return SOAP_OK;
}

void DocumentReceiver::decode(const char *data, size_t size)
{
    // The document goes to its file as it arrives: a reply of hundreds of megabytes costs no more memory
    // than a small one.
    std::array<char, 3072> decoded;
    size_t filled = 0;
    for (size_t k = 0; k < size; ++k) {
        const int value = digitValue(static_cast<unsigned char>(data[k]));
        if (value < 0)
            continue;
        bits = (bits << 6) | unsigned(value);
        bitCount += 6;
        if (bitCount < 8)
            continue;
        bitCount -= 8;
        decoded[filled++] = char(bits >> bitCount);
        bits &= (1u << bitCount) - 1;
        if (filled == decoded.size()) {
            store(decoded.data(), filled);
            filled = 0;
        }
    }
    store(decoded.data(), filled);
}

void DocumentReceiver::store(const char *bytes, size_t size)
{
    if (size > 0 && !failed && file.write(bytes, qint64(size)) != qint64(size))
        failed = true;
}

void DocumentReceiver::close(struct soap *, void *handle)
{
    // Bits short of a byte at the end are dropped, as QByteArray::fromBase64 drops them.
    ++static_cast<DocumentReceiver *>(handle)->documents;
}
