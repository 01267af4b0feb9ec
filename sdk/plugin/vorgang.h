#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/plugin/api.h"

namespace kalvo::plugin2::iface {

/// The plug-in's model of a delivery. The host only keeps it, and destroys it before it unloads the plug-in.
class KALVO_SDK_API INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Lists the blocks and their fields, without the values, in the host's log.
    virtual void logContent() const = 0;
};

/// One data block of a delivery.
class KALVO_SDK_API INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// Whether a request with this test marker is a test case.
constexpr bool marksTestCase(std::string_view testMarker) {
    return !testMarker.empty() && testMarker != "0" && testMarker != "000000000";
}

/// The parameters of one request.
class KALVO_SDK_API IVorgangParameter {
public:
    virtual ~IVorgangParameter() = default;

    /// The short name, without the year: "EUER" or "EUERDueKTX".
    virtual std::string getDataKind() const = 0;

    /// The number of the sending software's manufacturer; 200 may ask for the return transfer "PK".
    virtual std::string getManufacturerId() const = 0;

    /// The kind of transmission. With "send-NoSig", whoever wants a tax notice must give a public key.
    virtual std::string getOperationName() const = 0;

    /// Whether the transmission is signed. Field 6000021 must be filled exactly then, and the printout says so.
    virtual bool isAuthenticated() const = 0;

    /// Whether errors are listed in the result document. Their rules run unless only hints are wanted.
    virtual bool isErrorsWanted() const = 0;

    /// Whether the hint rules run and hints are listed in the result document.
    virtual bool isHintsWanted() const = 0;

    /// With either of these two, `Erfolg` in the result document names the tele number and the order key.
    virtual bool isSuccessDetailsA() const = 0;
    virtual bool isSuccessDetailsB() const = 0;

    /// The marker shown on the printout of a test case; see `marksTestCase`.
    virtual std::string getTestMarker() const = 0;

    /// A test case may use test identification numbers and a test date. Must agree with `getTestMarker`.
    virtual bool isTestCase() const = 0;

    /// Whether a print will follow; processing then makes sure that the PDF files can be written.
    virtual bool isPdfPrint() const = 0;

    /// With several data blocks, "%t" in the name stands for the block's ticket.
    virtual std::string getPdfFileName() const = 0;

    virtual bool isPreviewPrint() const = 0;

    /// Whether only the first page is printed; processing then runs only the rules of its fields.
    virtual bool isFirstPagePrint() const = 0;

    /// For the printout: when the declaration was sent, as YYYYMMDDhhmmss; its hash code; a footer. Each may be empty.
    virtual std::string getTransmissionTime() const = 0;
    virtual std::string getHashCode() const = 0;
    virtual std::string getFooterText() const = 0;

    /// Processing ends by telling the host where to send the declaration: the kind "L" and, for it, a state's code.
    virtual void setRecipientKind(const std::string& kind) = 0;
    virtual void setRecipient(const std::string& recipient) = 0;
};

/// One request: a declaration that is read, then processed once, then written or printed. One thread at a time.
class KALVO_SDK_API IVorgang {
public:
    virtual ~IVorgang() = default;

    /// The bytes of the declaration document. They stay unchanged while the request lives.
    virtual const std::string& getInputXml() const = 0;

    virtual IVorgangParameter& getParameters() = 0;

    /// What `setNutzdaten` was given; null before.
    virtual INutzdaten* getNutzdaten() = 0;
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;

    /// After a successful read: the part of `getInputXml` that holds the data block; empty when there is none.
    virtual void setDataSpan(std::string_view span) = 0;

    /// After a successful write: the data block in the NDS form, as UTF-8.
    virtual void setOutputXml(std::string xml) = 0;
};

/// The texts of the errors that the plug-in reports by number alone.
class KALVO_SDK_API IFehlerTextProvider {
public:
    virtual ~IFehlerTextProvider() = default;

    /// `number` is one of error_numbers.h; the answer is UTF-8.
    virtual std::string getFehlerText(int number) const = 0;
};

}  // namespace kalvo::plugin2::iface
