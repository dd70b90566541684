#pragma once

// Certificate authorities and server certificates made by a test, with the names, issuer and validity the
// test asks for, as PEM texts that the stand-in serves and the client trusts.

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

class TestCertificates
{
public:
    struct Issued
    {
        QByteArray certificate; // PEM
        QByteArray key;         // PEM
    };

    // A new certificate authority of that name.
    explicit TestCertificates(const char *name = "Test CA")
        : caKey(newKey()), ca(newCertificate(caKey.get(), name, nullptr, -3600, 86400))
    {
        addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
        addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
        X509_sign(ca.get(), caKey.get(), EVP_sha256());
    }

    QByteArray caPem() const { return pem(ca.get()); }

    // A server certificate this authority signs: the common name, the alternative names ("DNS:localhost",
    // "IP:127.0.0.1"; none: no extension at all), valid from notBefore to notAfter seconds from now.
    Issued issue(const char *commonName, const QStringList &alternativeNames, long notBefore = -3600,
                 long notAfter = 86400) const
    {
        Key key = newKey();
        Certificate certificate = newCertificate(key.get(), commonName, ca.get(), notBefore, notAfter);
        if (!alternativeNames.isEmpty())
            addExtension(certificate.get(), ca.get(), NID_subject_alt_name,
                         alternativeNames.join(',').toLatin1().constData());
        addExtension(certificate.get(), ca.get(), NID_ext_key_usage, "serverAuth");
        X509_sign(certificate.get(), caKey.get(), EVP_sha256());
        return {pem(certificate.get()), keyPem(key.get())};
    }

private:
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

    static Key newKey() { return Key(EVP_EC_gen("P-256"), EVP_PKEY_free); }

    // Self-signed when issuer is null (the authority's own), else named after issuer.
    Certificate newCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, long notBefore,
                               long notAfter) const
    {
        static long serial = 1000;
        Certificate certificate(X509_new(), X509_free);
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), ++serial);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), notBefore);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), notAfter);
        X509_set_pubkey(certificate.get(), key);
        X509_NAME *name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName),
                                   -1, -1, 0);
        X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
        return certificate;
    }

    static void addExtension(X509 *certificate, X509 *issuer, int nid, const char *value)
    {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
        X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }

    template <class Write> static QByteArray toPem(Write write)
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        write(bio.get());
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, size);
    }
    static QByteArray pem(X509 *certificate)
    {
        return toPem([certificate](BIO *bio) { PEM_write_bio_X509(bio, certificate); });
    }
    static QByteArray keyPem(EVP_PKEY *key)
    {
        return toPem([key](BIO *bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
    }

    Key caKey;
    Certificate ca;
};
