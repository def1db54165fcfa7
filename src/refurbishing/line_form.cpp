#include "common/globals.h"
#include "platform/classes/messages.h"
#include "platform/classes/picker.h"
#include "platform/classes/update_form.h"
#include "platform/data/conditions.h"
#include "platform/records/tools.h"
#include "platform/siblings/pickers.h"
#include "refurbishing/refurbishing.h"
#include "windows/refurbishing_windows.h"

namespace qarvo {
namespace {

std::optional<int> nextLineNo(const MF_ToolsRefurbishDtl& line)
{
    return sql::ask<int>("select DBA.NextRefurbishLineNo($1, $2)", {line.SiteID, line.Sys});
}

class RefurbishingLineForm final : public UpdateForm {
public:
    RefurbishingLineForm() : UpdateForm("FToolsRefurbishingDtl", window_, buffer<MF_ToolsRefurbishDtl>())
    {
        window_.setTitle(titleFor(request()));
        window_.tool.bind(line_.ToolID);
        window_.unit.bind(line_.ToolNo);
        window_.restoredLife.bind(line_.Life);
        setButtons(window_.ok, window_.cancel);

        addLookup(window_.lookUpTool, buffer<MF_Tool>().ToolID, selectTool);
        addLookup(window_.lookUpUnit, buffer<MF_ToolDtl>().ToolNo, [this] { pickUnit(); });
        onAccepted(window_.tool, &RefurbishingLineForm::takeTool);
        onAccepted(window_.unit, &RefurbishingLineForm::takeUnit);
        if (isInserting())
            onSelected(window_.unit, [this] { showUnit(); });
    }

private:
    void primeFields() override
    {
        const auto& header = buffer<MF_ToolsRefurbishHdr>();
        line_.SiteID = header.SiteID;
        line_.Sys = header.Sys;
    }

    bool primeUpdate() override
    {
        const std::optional<int> lineNo = nextLineNo(line_);
        line_.LineNo = lineNo.value_or(0);
        return lineNo.has_value();
    }

    /// A saved line has given its life already, and can only be deleted.
    Outcome setUp() override
    {
        if (isInserting())
            return Outcome::proceed;
        showTool();
        showUnit();
        window_.remainingLife.set(unit_.Remain - line_.Life.value());
        enable({window_.tool, window_.lookUpTool, window_.unit, window_.lookUpUnit, window_.toolLife,
                window_.remainingLife, window_.restoredLife},
               request() != Request::change);
        return Outcome::proceed;
    }

    void showTool()
    {
        MF_Tool tool;
        tool.fetch(line_.ToolID);
        window_.description.set(tool.Description);
    }

    Found showUnit()
    {
        const Found found = unit_.fetch(line_.ToolID, line_.ToolNo);
        window_.toolLife.set(unit_.Life);
        window_.remainingLife.set(unit_.Remain);
        return found;
    }

    Outcome takeTool()
    {
        auto& tools = buffer<MF_Tool>();
        const Outcome outcome = lookUpIfUnknown(window_.tool, tools, tools.ToolID, selectTool);
        showTool();
        showUnit();
        return outcome;
    }

    void pickUnit() const
    {
        globals().selectedToolID = line_.ToolID;
        selectToolDtl();
    }

    Outcome takeUnit()
    {
        auto& units = buffer<MF_ToolDtl>();
        static_cast<void>(
            lookUpIfUnknown(window_.unit, units, units.ToolNo, [this] { pickUnit(); }, {{units.ToolID, line_.ToolID}}));
        return requireUnit();
    }

    Outcome requireUnit()
    {
        if (showUnit())
            return Outcome::proceed;
        focus(window_.unit);
        return Outcome::stop;
    }

    Outcome takeOk() override
    {
        if (!isInserting())
            return Outcome::proceed;
        if (requireUnit() == Outcome::stop)
            return Outcome::stop;
        const Decimal usedUp = unit_.Life.value() - unit_.Remain;
        if (line_.Life.value() <= usedUp)
            return Outcome::proceed;
        focus(window_.restoredLife);
        message("Maximal refurbish quantity is " + usedUp.text(), "Information", MessageIcon::information);
        return Outcome::stop;
    }

    bool save() override
    {
        line_.Changed_by = host().currentLogin;
        return line_.addOrWriteRow();
    }

    /// The stamp tells the server's triggers who deleted.
    bool deleteRecord() override { return save() && line_.deleteRow(); }

    MF_ToolsRefurbishDtl& line_ = buffer<MF_ToolsRefurbishDtl>();
    MF_ToolDtl unit_;
    RefurbishingLineWindow window_;
};

} // namespace

void fToolsRefurbishingDtl()
{
    RefurbishingLineForm().run();
}

void selectToolDtl()
{
    auto& unit = buffer<MF_ToolDtl>();
    run({.procedure = "SelectToolDtl",
         .title = "Select ToolNo",
         .list = {.from = unit,
                  .where = is(unit.ToolID, globals().selectedToolID),
                  .columns = {{"Tool No", unit.ToolNo, {}, 16},
                              {"Tool's Life", unit.Life},
                              {"Remaining Life", unit.Remain},
                              {"Max of Refurbishing", unit.MaxRefurb},
                              {"Refurbished", unit.RefurbNo}},
                  .sortedBy = &unit.ToolNo},
         .key = &unit.ToolNo});
}

} // namespace qarvo
