/*
 * Turns a plug-in result code into the exit status and closing line of a command. Two separate
 * switches do this, one for the wording and one for the status, and both have a fallback for codes
 * they do not name.
 */
#include "host/cli/outcome.h"

namespace kalvo::host {
namespace {

// There is no default branch, so compilers can point out a new code without a text. A code that
// matches no case falls through to the plain "failure" at the end.
std::string meaningOf(HostResultCode code) {
    switch (code) {
        using enum HostResultCode;
        case Success:
            return "success";
        case GeneralFailure:
            return "general failure";
        case ErrorsFound:
            return "errors found";
        case HintsFound:
            return "no errors, but hints found";
        case NoSelectList:
            return "no select list";
        case PathUnavailable:
            return "a folder cannot be determined";
        case InconsistentState:
            return "inconsistent state";
        case TestDateInRealCase:
            return "a test date needs a test case, see --test-marker";
        case InternalFailure:
            return "internal failure";
        case InvalidRecipient:
            return "the recipient is no known tax office";
        case InvalidPublicKey:
            return "the public key is not valid";
        case FileAttributesUnavailable:
            return "a file cannot be examined";
        case InvalidTestDate:
            return "the test date cannot be read";
        case DuplicateTicket:
            return "a ticket occurs twice";
        case DeclarationNotWritten:
            return "the declaration cannot be put into the NDS form";
        case DeclarationUnreadable:
            return "the declaration cannot be read";
        case InsertedFieldDelivered:
            return "the declaration holds a field that only the plug-in may fill";
        case TooManyNutzdaten:
            return "more than one Nutzdaten element";
        case TooManyDataBlocks:
            return "more than one data block";
        case PdfNotWritable:
            return "the PDF file cannot be written";
    }
    return "failure";
}

// Hints leave the status at 0, so scripts can treat such a declaration as accepted. An unwritable
// PDF counts as a file problem with status 2. The rest, unreadable declarations included, share
// status 3, as does a new code until it gets a case here.
ExitStatus statusOf(HostResultCode code) {
    switch (code) {
        case HostResultCode::Success:
        case HostResultCode::HintsFound:
            return ExitStatus::Success;
        case HostResultCode::ErrorsFound:
            return ExitStatus::ErrorsFound;
        case HostResultCode::PdfNotWritable:
            return ExitStatus::UsageOrFile;
        default:
            return ExitStatus::Failure;
    }
}

}  // namespace

// The number follows the words, so codes that share the fallback text can still be told apart.
// HintsFound, for example, gives status 0 and "no errors, but hints found" with its number in
// parentheses.
Outcome outcomeOf(HostResultCode code) {
    return {statusOf(code), meaningOf(code) + " (" + std::to_string(static_cast<int>(code)) + ")"};
}

}  // namespace kalvo::host
