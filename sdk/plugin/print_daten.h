#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "sdk/plugin/api.h"
#include "sdk/plugin/defdaten.h"
#include "sdk/plugin/host_result_code.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::print2 {
class ObjectFactory;
}  // namespace kalvo::print2

namespace kalvo::plugin2::iface {

/// An index, row or sub-area number.
using Index = std::int32_t;
using Indexes = std::vector<Index>;

/// The number of a field that belongs to no sub-area (Untersachbereich).
inline constexpr Index noSubArea = -2;

/// Stands for a sub-area that the document gives as -2, which must stay apart from `noSubArea`.
inline constexpr Index subAreaMinusTwo = std::numeric_limits<Index>::min();

/// The number that the document gives for a sub-area.
constexpr Index subAreaAsGiven(Index subArea) {
    return subArea == subAreaMinusTwo ? -2 : subArea;
}

/// Names one value of a data block. It belongs to the block.
class KALVO_SDK_API IPrintIdentifier {
public:
    /// The field's path.
    virtual const std::string& getName() const = 0;

    /// The form instance first, the row last; counted from 1.
    virtual const Indexes& getIndexes() const = 0;

    /// The sub-area, or `noSubArea`.
    virtual Index getNumber() const = 0;

    virtual const std::string& getGroupName() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks a block's values by path, then sub-area, then indexes: while `hasNext`, read, then call `next`. Identifiers
/// and values stay valid, also after `next`, while the block lives unchanged.
class KALVO_SDK_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual const std::string& getWert() const = 0;
};

/// One data block as the print engine reads it; valid during one `createPdf`. Identifiers are those that its
/// iterators hand out. What is asked of a field without meta data is empty, 0 or false.
class KALVO_SDK_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// Empty when the block has no such value.
    virtual std::string getWert(const IPrintIdentifier& field) const = 0;
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    virtual std::string getPfadText(const IPrintIdentifier& field) const = 0;

    virtual std::string getKennzahl(const IPrintIdentifier& field) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& field) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier& field) const = 0;

    /// The text that stands for an enumeration's `value`; the value itself when there is none.
    virtual std::string getOberflaechenwert(const std::string& fieldName, const std::string& value) const = 0;

    virtual std::string getSonderdruck(const IPrintIdentifier& field) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& field) const = 0;

    /// -1 for a field that has no decimals defined.
    virtual int getNachkommastellen(const IPrintIdentifier& field) const = 0;

    virtual bool isErsteSeiteFeld(const IPrintIdentifier& field) const = 0;
    virtual bool checkField(const IPrintIdentifier& field) const = 0;

    /// Whether the last segment of its path is enough to name a field.
    virtual bool hasUniqueNames() const = 0;

    virtual const IVorgangParameter& getParameter() const = 0;
    virtual const IDefdaten& getDefdaten() const = 0;
    virtual const INutzdatenblock& getNutzdatenblock() const = 0;

    /// When the block holds the first instance of `path`: true, and `iterator` runs from it to the block's end.
    virtual bool createIteratorAt(const std::string& path, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;

    /// Whether the block holds the first instance of `path`.
    virtual bool hasField(const std::string& path) const = 0;

    /// True when `path` now holds the path of the field with this unique name.
    virtual bool getPfadName(const std::string& fieldName, std::string& path) const = 0;

    /// The block's position, counted from 0, among the `getCount` blocks that are printed.
    virtual unsigned getIndex() const = 0;
    virtual unsigned getCount() const = 0;

    /// Where the block's PDF is to be written.
    virtual std::string getFileName() const = 0;

    /// While set, `getKennzahl` and `getSachbereich` are empty.
    virtual void setSuppressKennzahl(bool suppress) = 0;
};

/// The host's print engine.
class KALVO_SDK_API IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Makes the PDF of one block from the template `pageDescription`, creating the classes that it names through
    /// `factory`. Any answer but `Success` ends the print with that code; a `std::exception` ends it with
    /// `GeneralFailure`. The plug-in passes 0 for the last two arguments.
    virtual HostResultCode createPdf(IVorgang& request, IPrintDaten& data, print2::ObjectFactory& factory,
                                     const std::string& pageDescription, bool severalBlocks, int reserved,
                                     int engineArgument) = 0;
};

}  // namespace kalvo::plugin2::iface
