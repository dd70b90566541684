#include "BindingTypes.h"
#include "WriterSupport.h"

#include <cstring>

namespace {

// The length of the UTF-8 sequence at text that XML 1.0 cannot carry (a control character other than tab,
// line feed and carriage return; U+FFFE, U+FFFF; an encoded surrogate), or 0.
size_t nonXmlLength(const unsigned char *text, size_t left)
{
    if (text[0] < 0x20)
        return text[0] == '\t' || text[0] == '\n' || text[0] == '\r' ? 0 : 1;
    if (left < 3)
        return 0;
    if (text[0] == 0xEF && text[1] == 0xBF && (text[2] == 0xBE || text[2] == 0xBF))
        return 3;
    return text[0] == 0xED && text[1] >= 0xA0 ? 3 : 0;
}

// The text as XML can carry it: itself, or a copy in the engine's memory with a space for each character
// that XML cannot carry. The request's text is taken in clean, but a task stored by an older run may hold
// one, and the service would refuse the request at every attempt. Null when no memory is left.
const char *xmlText(struct soap *soap, const char *text, size_t length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    size_t i = 0;
    while (i < length && !nonXmlLength(bytes + i, length - i))
        ++i;
    if (i == length)
        return text;
    auto *clean = static_cast<char *>(soap_malloc(soap, length + 1));
    if (!clean)
        return nullptr;
    size_t out = 0;
    for (i = 0; i < length;) {
        const size_t skip = nonXmlLength(bytes + i, length - i);
        clean[out++] = skip ? ' ' : text[i];
        i += skip ? skip : 1;
    }
    clean[out] = '\0';
    return clean;
}

int putText(struct soap *soap, const char *text, size_t length)
{
    const char *clean = xmlText(soap, text, length);
    return clean ? soap_string_out(soap, clean, 0) : (soap->error = SOAP_EOM);
}

} // namespace

SOAP_FMAC3 int SOAP_FMAC4 soap_out_int(struct soap *soap, const char *tag, int id, const int *a,
                                       const char *type)
{
    return soap_outint(soap, tag, id, a, type, SOAP_TYPE_int);
}

SOAP_FMAC3 int SOAP_FMAC4 soap_out_byte(struct soap *soap, const char *tag, int id, const char *a,
                                        const char *type)
{
    return soap_outbyte(soap, tag, id, a, type, SOAP_TYPE_byte);
}

SOAP_FMAC3 int SOAP_FMAC4 soap_out_double(struct soap *soap, const char *tag, int id, const double *a,
                                          const char *type)
{
    return soap_outdouble(soap, tag, id, a, type, SOAP_TYPE_double);
}

SOAP_FMAC3 int SOAP_FMAC4 soap_out_string(struct soap *soap, const char *tag, int id, char *const *a,
                                          const char *type)
{
    if (!*a)
        return soap_outstring(soap, tag, id, a, type, SOAP_TYPE_string);
    char *const clean = const_cast<char *>(xmlText(soap, *a, std::strlen(*a)));
    if (!clean)
        return soap->error = SOAP_EOM;
    return soap_outstring(soap, tag, id, &clean, type, SOAP_TYPE_string);
}

SOAP_FMAC3 int SOAP_FMAC4 soap_out__QName(struct soap *soap, const char *tag, int id, char *const *a,
                                          const char *type)
{
    return soap_outstring(soap, tag, id, a, type, SOAP_TYPE__QName);
}

SOAP_FMAC3 int SOAP_FMAC4 soap_out_std__string(struct soap *soap, const char *tag, int id,
                                               const std::string *a, const char *type)
{
    if ((soap->mode & SOAP_C_NILSTRING) && a->empty())
        return soap_element_null(soap, tag, id, type);
    if (soap_element_begin_out(soap, tag, soap_embedded_id(soap, id, a, SOAP_TYPE_std__string), type) ||
        putText(soap, a->data(), a->size()) || soap_element_end_out(soap, tag))
        return soap->error;
    return SOAP_OK;
}

SOAP_FMAC3 void SOAP_FMAC4 soap_serialize_string(struct soap *soap, char *const *a)
{
    soap_reference(soap, *a, SOAP_TYPE_string);
}

// Qualified names share the text's pointer-table entries, so they are marked as texts.
SOAP_FMAC3 void SOAP_FMAC4 soap_serialize__QName(struct soap *soap, char *const *a)
{
    soap_reference(soap, *a, SOAP_TYPE_string);
}

SOAP_FMAC3 void SOAP_FMAC4 soap_serialize_std__string(struct soap *, const std::string *) {}

SOAP_FMAC3 int SOAP_FMAC4 soap_putindependent(struct soap *soap)
{
    if (soap->version != 1 || !soap->encodingStyle || (soap->mode & (SOAP_XML_TREE | SOAP_XML_GRAPH)))
        return SOAP_OK;
    for (int i = 0; i < SOAP_PTRHASH; ++i)
        for (const struct soap_plist *pp = soap->pht[i]; pp; pp = pp->next)
            if ((pp->mark1 == 2 || pp->mark2 == 2) && soap_putelement(soap, pp->ptr, "id", pp->id, pp->type))
                return soap->error;
    return SOAP_OK;
}
