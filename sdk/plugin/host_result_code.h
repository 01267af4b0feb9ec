#pragma once

#include <cstdint>

namespace kalvo {

/// What an operation of the plug-in answers. A code of the host's key check or print engine is passed on unchanged,
/// so a value need not be one of the enumerators.
enum class HostResultCode : std::int32_t {
    Success = 0,
    GeneralFailure = 610001001,
    ErrorsFound = 610001002,                ///< Processing ran and found at least one error.
    HintsFound = 610001003,                 ///< Processing ran and found hints only.
    NoSelectList = 610001008,               ///< The field is unknown, or there is no list to write.
    PathUnavailable = 610001014,            ///< The current or the temporary directory cannot be obtained.
    InconsistentState = 610001017,          ///< The request's data are not the plug-in's own.
    TestDateInRealCase = 610001019,         ///< A test date is set, but the request is no test case.
    InternalFailure = 610001032,            ///< No data block, a failed host service or a failure of the rule set.
    InvalidRecipient = 610001038,           ///< The block header's Empfaenger is no known tax office.
    InvalidPublicKey = 610001048,           ///< SchluesselRueckuebermittlung holds no valid key.
    FileAttributesUnavailable = 610001053,  ///< A full path or the attributes of a file cannot be obtained.
    InvalidTestDate = 610001861,
    DuplicateTicket = 610001865,
    DeclarationNotWritten = 610301001,
    DeclarationUnreadable = 610301006,
    InsertedFieldDelivered = 610301106,  ///< The declaration holds a field that only the plug-in may fill.
    TooManyNutzdaten = 610301109,
    TooManyDataBlocks = 610301110,
    PdfNotWritable = 610501004,
};

/// Whether processing goes on after `code` and ends with a result document: findings are no failure.
constexpr bool isProcessingOk(HostResultCode code) {
    return code == HostResultCode::Success || code == HostResultCode::HintsFound || code == HostResultCode::ErrorsFound;
}

/// The code of two steps together: the first failure stays, a failure outranks errors, and errors outrank hints.
constexpr HostResultCode mergeResultCode(HostResultCode accumulated, HostResultCode next) {
    const bool outranksNext = !isProcessingOk(accumulated) || next == HostResultCode::Success ||
                              (accumulated == HostResultCode::ErrorsFound && next == HostResultCode::HintsFound);
    return outranksNext ? accumulated : next;
}

}  // namespace kalvo
