#pragma once

#include "platform/records/document.h"
#include "platform/records/setup.h"

#include <array>

namespace qarvo {

/// A kind of document, as the set-up of the extra fields knows it.
struct ExtraFieldKind {
    std::string name;
    /// The text field, 1 to 4, in which this kind keeps something of its own; 0 if none.
    std::size_t reservedText = 0;
};

using ExtraTexts = std::array<TextField*, 4>;

[[nodiscard]] ExtraTexts extraTextsOf(DocumentHeader& header);
[[nodiscard]] ExtraTexts extraTextsOf(DocumentLine& line);

/// What the company has made of the extra fields of one kind's headers, or of its lines.
struct ExtraFieldSetUp {
    struct Field {
        std::string label;
        bool isOffered = false;    ///< it has a label, and the kind uses it
        bool hasValueList = false; ///< if it is offered
        bool isReserved = false;

        [[nodiscard]] bool needsCode() const { return hasValueList && !isReserved; }
    };

    std::array<Field, 4> texts;
    Field number;
    Field date;

    /// Whether any field has a label, be it only for other kinds.
    [[nodiscard]] bool isInUse() const;
    /// The first text field that needs a code and is empty.
    [[nodiscard]] std::optional<std::size_t> firstMissing(const ExtraTexts& values) const;
};

/// Where the extra fields of headers, or those of lines, are set up.
struct ExtraFieldTables {
    /// Nothing if the set-up could not be read.
    std::optional<ExtraFieldSetUp> (*readSetUp)(const ExtraFieldKind& kind);
    // The value list of a text field, numbered from 1: the thread's buffer, and its picker.
    ValueList& (*valueList)(int list);
    void (*picker)(int list);
    /// Lines leave empty fields to the pass over all fields. A header may be saved with one once it is approved.
    bool marksRequired = false;
};

extern const ExtraFieldTables headerExtraFields;
extern const ExtraFieldTables lineExtraFields;

} // namespace qarvo
