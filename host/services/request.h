/*
 * Bundles one input document with its options and presents both to the plug-in as a single object.
 * The plug-in sees it as the exchange object and, through getParameters, as the source of the
 * options. Input and options are fixed at construction; results arrive later through the setters,
 * and the host reads them back through the public accessors.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/plugin/vorgang.h"

namespace kalvo::host {

/// What a request asks for; `IVorgangParameter` tells what each member does.
struct RequestOptions {
    std::string dataKind = "EUER";
    std::string manufacturerId{};
    std::string operationName{};
    std::string testMarker{};
    bool authenticated = false;
    bool errorsWanted = true;
    bool hintsWanted = true;
    bool successDetails = false;

    std::string pdfFileName{};  ///< Empty when no print follows.
    bool preview = false;
    std::string transmissionTime{};
    std::string hashCode{};
    std::string footerText{};
};

/// One declaration on its way through the plug-in. It must be destroyed before the plug-in is unloaded.
class Request final : public plugin2::iface::IVorgang, private plugin2::iface::IVorgangParameter {
public:
    // Takes both arguments by value and moves them into constant members, so the text that
    // getInputXml refers to stays unchanged as long as the request lives.
    explicit Request(std::string inputXml, RequestOptions options = {})
        : inputXml_(std::move(inputXml)), options_(std::move(options)) {}

    /// What the plug-in has handed back so far.
    std::string_view dataSpan() const { return dataSpan_; }
    const std::string& outputXml() const { return outputXml_; }
    const std::string& recipientKind() const { return recipientKind_; }
    const std::string& recipient() const { return recipient_; }

    const std::string& getInputXml() const override { return inputXml_; }
    // Hands out the request itself under its private base, so the reference is valid no longer
    // than the request.
    IVorgangParameter& getParameters() override { return *this; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    // Takes ownership. A second call destroys the earlier data, and pointers got from getNutzdaten
    // before it then dangle.
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten> data) override { nutzdaten_ = std::move(data); }
    // Keeps the view alone and not its characters: the text behind it must still exist whenever
    // dataSpan() is used.
    void setDataSpan(std::string_view span) override { dataSpan_ = span; }
    void setOutputXml(std::string xml) override { outputXml_ = std::move(xml); }

private:
    std::string getDataKind() const override { return options_.dataKind; }
    std::string getManufacturerId() const override { return options_.manufacturerId; }
    std::string getOperationName() const override { return options_.operationName; }
    bool isAuthenticated() const override { return options_.authenticated; }
    bool isErrorsWanted() const override { return options_.errorsWanted; }
    bool isHintsWanted() const override { return options_.hintsWanted; }
    // One option answers both A and B, so the two cannot differ.
    bool isSuccessDetailsA() const override { return options_.successDetails; }
    bool isSuccessDetailsB() const override { return options_.successDetails; }
    std::string getTestMarker() const override { return options_.testMarker; }
    bool isTestCase() const override { return plugin2::iface::marksTestCase(options_.testMarker); }
    // No flag of its own decides this: a file name such as "a.pdf" gives true, the default empty
    // name false.
    bool isPdfPrint() const override { return !options_.pdfFileName.empty(); }
    std::string getPdfFileName() const override { return options_.pdfFileName; }
    bool isPreviewPrint() const override { return options_.preview; }
    bool isFirstPagePrint() const override { return false; }
    std::string getTransmissionTime() const override { return options_.transmissionTime; }
    std::string getHashCode() const override { return options_.hashCode; }
    std::string getFooterText() const override { return options_.footerText; }
    void setRecipientKind(const std::string& kind) override { recipientKind_ = kind; }
    void setRecipient(const std::string& recipient) override { recipient_ = recipient; }

    const std::string inputXml_;
    const RequestOptions options_;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten_;
    std::string_view dataSpan_;
    std::string outputXml_;
    std::string recipientKind_;
    std::string recipient_;
};

}  // namespace kalvo::host
