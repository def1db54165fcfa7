#pragma once

#include "documents/extra_field_set_up.h"
#include "platform/classes/request.h"
#include "platform/records/company.h"
#include "platform/runtime/scene.h"

namespace qarvo {

struct ApprovalKind;
struct ApprovalPanel;
class ExtraFields;
class WindowManager;

/// The parts of a header form that a check may send the user to.
struct ApprovalTab {
    WindowManager& form;
    ApprovalPanel& panel;
    ExtraFields& extraFields;
};

/// A signature that is about to be given or taken back.
struct Signing {
    const ApprovalKind& kind;
    DocumentHeader& header;
    ApproverRow approver;
    const ApprovalTab* tab = nullptr; ///< none in a list
};

/// Stops once it has told the user why. Checks run in the signature's transaction, on the locked header.
using ApprovalCheck = Outcome (*)(Signing&);
using ApprovalChecks = std::vector<ApprovalCheck>;

/// What the approval of all orders, or of all movements, has in common.
struct ApprovalFamily {
    std::string_view section;
    ApproverRow (*approverRow)();
    LineTotal (*lineTotal)();
    /// Takes site, key, type and amount.
    const char* createApproversStatement;
    /// Takes site and key.
    const char* linesWithoutQuantityQuery;
    /// Whether the state of the document and of the current period lets anybody sign, or take a signature back.
    bool (*takesSignatures)(const DocumentHeader&, const QZPeriod&);

    MessageIcon refusalIcon;
    /// Before a signature is taken back in a set whose groups sign in turn.
    ApprovalCheck isGroupsTurnToUnapprove;
    // How the exception log names these documents.
    const char* logKind;
    const char* logDocument;
};

/// How one kind of document is approved.
struct ApprovalKind {
    const ApprovalFamily& family;
    /// Of the header.
    ExtraFieldKind extraFields;

    ApprovalChecks onTab;
    ApprovalChecks immediately;
    ApprovalChecks fromList;
    ApprovalChecks beforeUnapproving;

    // Rules that only some kinds have.
    /// Whether other documents rely on this approval, so that the tab's button is disabled for this approver.
    Verdict (*isReliedOn)(const DocumentHeader&, const ApproverRow&) = nullptr;
    /// Binds and shows the controls of the tab that are this kind's alone.
    void (*extendTab)(ApprovalPanel&, DocumentHeader&) = nullptr;
    /// Writes what goes with a signature.
    bool (*recordWithSignature)(DocumentHeader&) = nullptr;
};

} // namespace qarvo
