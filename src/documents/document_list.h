#pragma once

#include "common/print_buttons.h"
#include "common/rights.h"
#include "platform/siblings/open_lists.h"
#include "windows/document_list_window.h"

namespace qarvo {

/// How a kind of document is printed.
struct Reports {
    std::string reportID; ///< of Print, Reprint and Preview
    /// Of Print2 to Print5. A kind that has them takes the captions of all its print buttons from the database.
    std::vector<std::string> furtherReportIDs = {};
    std::string title;
    std::string printTitle = title;
    std::string permissionSection;
    std::string printSection = permissionSection;
    Record::Fields boundFields;
};

struct ListCaptions {
    std::string approve = "&Approve";
    std::string print = "&Print";
    std::string reprint = "Re&print";
    std::string changeNo = "Change No";
};

struct ListKind {
    std::string procedure;
    std::string title;
    std::string accessKeyList;
    /// The document family that the thread's globals name while the list is in use; 0 leaves them alone.
    int transCode = 0;
    std::function<void()> form;
    std::function<void()> renumber;
    Reports reports;
    std::vector<SortChoice> sortChoices;
    ListCaptions captions = {};
};

/// What the lists of all kinds of document do: they search and sort, call their form, print, preview and renumber,
/// all under the user's rights.
class DocumentList : public WindowManager {
public:
    /// `header` is the thread's buffer of the kind's header table; the derived list gives `browse_` its source.
    template <class Header>
    DocumentList(ListKind kind, Header& header)
        : DocumentList(std::move(kind), {header, header.SiteID, header.Sys, header.TrNo, header.Printed})
    {
    }

protected:
    /// Enables the buttons for the selected document, which has just been read again, or for none.
    virtual void setRowButtons(bool found);
    /// For a void document, which is neither printed nor previewed.
    void disablePrinting();
    /// Runs an action on the selected document, and then shows what has become of it.
    void addAction(Button& button, std::function<void()> action);

    Outcome init() override;
    Outcome takeEvent(const Event& event) override;

    const ListKind kind_;
    DocumentListWindow window_;
    Rights rights_;
    ListBrowse browse_{*this, window_.documents};

private:
    struct Listed {
        Record& header;
        const TextField& siteID;
        const IntField& sys;
        const TextField& trNo;
        const IntField& printed;
    };

    DocumentList(ListKind kind, Listed listed);

    void callForm() const;
    void governByRights();
    void addPrintButtons();
    void print(const std::string& reportID, PrintMode mode) const;
    [[nodiscard]] bool hasFurtherForms() const { return !kind_.reports.furtherReportIDs.empty(); }

    Listed listed_;
    std::optional<OpenList> announcement_;
};

} // namespace qarvo
