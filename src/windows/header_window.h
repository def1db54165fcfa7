#pragma once

#include "platform/runtime/window.h"
#include "windows/approval_panel.h"
#include "windows/extra_fields_panel.h"

namespace qarvo {

/// Shows the document's exchange-rate period and its rate.
struct ExchangeRateTab {
    Tab tab{"&Exchange Rate"};
    Frame commercial{"Commercial"};
    Display<int> period{"Exchange Rate ID:"};
    Display<Date> firstDay{"Dates/Type:"};
    Display<Date> lastDay{"to"};
    Display<std::string> rateType{{}, Picture::text(5)};
    Display<Decimal> standardRate{"Standard Exchange Rate:", Picture::decimal(2)};
    Display<Decimal> currencyRate{"Currency Rate:", Picture::decimal(2)};

    [[nodiscard]] Item layout() { return layout(period); }
    /// With the period's entry in place of its display.
    [[nodiscard]] Item layout(const Item& periodLine);
};

/// The controls that the header forms of orders and of movements share. Each lays them out among its own.
struct HeaderWindow : Window {
    Sheet sheet;

    Tab idTab{"&ID"};
    Entry<Date> date{"Date/Time:"};
    Entry<Time> time;
    Drop type{"Type:", 34};
    Entry<int> ratePeriod{"Rate ID:"};
    LookupButton lookUpRatePeriod{ratePeriod};
    Entry<std::string> number{"No:"};
    Entry<std::string> manualRef{"Manual Ref. :"};
    Entry<std::string> otherRef{"Other Ref. :"};

    ExchangeRateTab exchangeRate;

    Tab headerNoteTab{"&Header Note"};
    Memo headerNote{"Header Note:"};
    Tab footerNoteTab{"&Footer Note"};
    Memo footerNote{"Footer Note:"};

    ExtraFieldsPanel extra;
    ApprovalPanel approval;

    Drop entity{"Entity ID:", 10};
    Display<std::string> entityName{{}, Picture::text(30)};

    List lines{"Lines"};
    Button insertLine{"Insert"};
    Button changeLine{"Change"};
    Button deleteLine{"Delete"};

    Button ok{"OK"};
    Button cancel{"Cancel"};

protected:
    HeaderWindow();
    ~HeaderWindow() = default;

    /// Date, type, rate period and number: the first lines of the ID tab.
    [[nodiscard]] Item identification();
};

} // namespace qarvo
