#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace ardulen {

// What the program makes of a device's identity: names for the tree, the window that serves
// it, the short type name and the base name of its symbol file.
struct DeviceClass {
    QString displayName;
    QString windowName;
    QString typeName;   // at most 12 characters
    QString symbolBase; // the symbol file is symbolBase + ".syc"
    QString lastIdentity;
};

// Appends one reply byte to an identity text: as its character from "0" upwards, else as its
// decimal number (2 -> "2", 12 -> "12").
void AppendIdentityByte(QString& identity, std::uint8_t byte);

// The variant number of an identity with its variant digits (positions 11-13); 1 when
// positions 11 and 12 are not both digits.
int VariantNumber(const QString& identity);

// Symbol base names for the first (before the variant is read) and the second step.
QString SymbolBaseFirstStep(const QString& identity);
QString SymbolBaseSecondStep(const QString& identity, const QString& displayName);

// Display name of an identity (ten characters plus variant digits). `lastIdentity` receives
// the identity as it is kept afterwards.
QString ClassifyDisplayName(const QString& identity, QString* lastIdentity = nullptr);

// Window name; may add a suffix to `displayName` (the ZV721 variants).
QString WindowNameFor(QString& displayName, const QString& symbolBase, const QString& identity);
QString TypeNameFor(const QString& displayName, const QString& symbolBase);

// The whole second-step classification of a VIra2 identity with its variant digits.
DeviceClass ClassifyIdentity(const QString& identityWithVariant);

// VozuZor identification: the identity text built from the reply telegram, and the entry made
// of it.
QString VozuZorIdentityText(const QByteArray& reply);
DeviceClass ClassifyVozuZorIdentity(const QString& identity);

} // namespace ardulen
