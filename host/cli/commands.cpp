/*
 * Carries out the parsed command against the loaded plug-in. Check, write and print share one
 * path: a Declaration loads the input, has the plug-in read and check it, and goes on to writing
 * or printing if the check's code permits. The other commands ask the plug-in for a text and pass
 * it on. Result documents go to standard output and remarks to the console, while the code that a
 * step gives becomes the Outcome.
 */
#include "host/cli/commands.h"

#include "host/cli/info.h"
#include "host/engine/print_engine.h"
#include "host/services/error_texts.h"
#include "host/services/files.h"
#include "host/services/schemas.h"
#include "host/services/tax_number_data.h"

namespace kalvo::host {
namespace {

using namespace plugin2::iface;

// Ends the text with a line break if it has none, so that later output starts on a new line. An
// empty text stays empty.
void writeDocument(std::string_view text) {
    writeStandardOutput(text);
    if (!text.empty() && !text.ends_with('\n')) {
        writeStandardOutput("\n");
    }
}

// Hints alone do not stop writing or printing.
bool isFreeOfErrors(HostResultCode code) {
    return code == HostResultCode::Success || code == HostResultCode::HintsFound;
}

/// The declaration that the command line names, and what can be done with it.
class Declaration {
public:
    // Loads the whole input at once, so a file that cannot be read throws before the check starts.
    Declaration(const Arguments& arguments, const Plugin& plugin, Console& console)
        : arguments_(arguments),
          console_(console),
          service_(plugin.dataProcessing(arguments.request.dataKind)),
          request_(arguments.input == "-" ? readStandardInput() : readWholeFile(arguments.input), arguments.request) {}

    // Reading fills request_, which process then examines, so a failed read ends here and leaves
    // standard output untouched.
    HostResultCode check() {
        if (const HostResultCode code = read(); code != HostResultCode::Success) {
            return code;
        }
        std::string result;
        std::string secondText;
        const HostResultCode code = service_->process(request_, taxNumberData_, ErrorTexts(), result, secondText);
        // Written whatever the code is, since the result matters most when the check has found
        // something.
        writeDocument(result);
        return code;
    }

    // The check comes first for its verdict and because it reads the declaration into request_,
    // from which the plug-in makes the NDS form.
    HostResultCode checkAndWrite() {
        const HostResultCode checked = check();
        if (!isFreeOfErrors(checked)) {
            console_.say("nothing was written");
            return checked;
        }
        const HostResultCode written = service_->writeNutzdaten(request_);
        // The output file is touched just on success, so an earlier file of that name survives a
        // failed conversion.
        if (written == HostResultCode::Success) {
            replaceFile(arguments_.output, request_.outputXml());
            console_.say("wrote " + arguments_.output);
        }
        return mergeResultCode(checked, written);
    }

    HostResultCode checkAndPrint() {
        const HostResultCode checked = check();
        // A preview accepts the wider isProcessingOk in place of freedom from errors. The message
        // recommends --preview just where that would have let the declaration through.
        if (!(arguments_.request.preview ? isProcessingOk(checked) : isFreeOfErrors(checked))) {
            console_.say(isProcessingOk(checked) ? "nothing was printed; --preview prints a draft in spite of errors"
                                                 : "nothing was printed");
            return checked;
        }
        PrintEngine engine(console_);
        const HostResultCode printed = service_->print(request_, taxNumberData_, engine);
        if (printed == HostResultCode::Success) {
            console_.say("wrote " + arguments_.request.pdfFileName);
        }
        // Combines both codes, so that the outcome reflects the check as well as the printing.
        return mergeResultCode(checked, printed);
    }

private:
    HostResultCode read() {
        const HostResultCode code = arguments_.nds ? service_->readNds(request_) : service_->readZds(request_);
        // Choosing the wrong form is a likely cause of this code, so the message names the form
        // used and how to get the other.
        if (code == HostResultCode::DeclarationUnreadable) {
            console_.say(arguments_.nds ? "the input was read in the NDS form; leave out --nds for the ZDS form"
                                        : "the input was read in the ZDS form; give --nds for the NDS form");
        }
        return code;
    }

    const Arguments& arguments_;
    Console& console_;
    const TaxNumberData taxNumberData_{};
    const std::unique_ptr<IDurvanDataProcessingService> service_;
    Request request_;
};

Outcome print(const Arguments& arguments, const Plugin& plugin, Console& console) {
    const std::string& dataKind = arguments.request.dataKind;
    std::string allowed;
    // Asked before a Declaration exists, so no input is read for a kind that cannot be printed. A
    // missing property counts like a value other than "true".
    if (!plugin.processingInfo(dataKind)->getProperty(properties::allowPrinting, allowed) || allowed != "true") {
        return {ExitStatus::UsageOrFile, "the data kind " + dataKind + " cannot be printed"};
    }
    return outcomeOf(Declaration(arguments, plugin, console).checkAndPrint());
}

// Without a name the text is the location of the main schema, and its absence is a failure with
// status 3. With a name it is that schema's content, and an unknown name counts as wrong usage
// with status 2.
Outcome showSchema(const Arguments& arguments, const Plugin& plugin) {
    const auto resolver = plugin.schemaResolver(arguments.request.dataKind);
    std::string text;
    if (arguments.name.empty()) {
        if (!resolver->getSchemaLocation(text)) {
            return {ExitStatus::Failure, "there is no schema for this data version"};
        }
    } else if (auto schema = inflateSchema(*resolver, arguments.name)) {
        text = std::move(*schema);
    } else {
        return {ExitStatus::UsageOrFile, "there is no schema \"" + arguments.name + "\""};
    }
    writeDocument(text);
    return outcomeOf(HostResultCode::Success);
}

Outcome showLists(const Arguments& arguments, const Plugin& plugin) {
    std::string document;
    const HostResultCode code = plugin.selectLists(arguments.request.dataKind)->getSelectList(arguments.name, document);
    // The document is written before the code is judged; an empty one adds nothing to standard
    // output.
    writeDocument(document);
    return outcomeOf(code);
}

}  // namespace

Outcome runCommand(const Arguments& arguments, const Plugin& plugin, Console& console) {
    switch (arguments.command) {
        case Command::Check:
            return outcomeOf(Declaration(arguments, plugin, console).check());
        case Command::Write:
            return outcomeOf(Declaration(arguments, plugin, console).checkAndWrite());
        case Command::Print:
            return print(arguments, plugin, console);
        case Command::Schema:
            return showSchema(arguments, plugin);
        case Command::Lists:
            return showLists(arguments, plugin);
        // Info leaves the switch and is handled below it. Without a default branch, compilers can
        // warn when a new Command is not handled here.
        case Command::Info:
            break;
    }
    writeDocument(describePlugin(plugin));
    return outcomeOf(HostResultCode::Success);
}

}  // namespace kalvo::host
