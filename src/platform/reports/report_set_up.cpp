/*
 * Prepares a report engine for one report: the database names the form's file, then each stored
 * parameter is worked out according to its kind and set on the engine. The form is loaded first
 * because loading discards the parameters set before. A parameter that yields no value is left
 * unset, which a query reads as null.
 */
#include "platform/reports/report_set_up.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/records/company.h"
#include "platform/records/print_buttons.h"

namespace qarvo {
namespace {

using Parameter = QZ_PrintButtonParameter;

std::string fileOfReport(const std::string& reportID)
{
    // An unknown identifier gives an empty name, which leads to the folder itself and not to a
    // file, so loading answers false.
    return sql::ask<std::string>("select DBA.QZ_CallReportID($1)", {reportID}).value_or("");
}

std::vector<Parameter> parametersOfReport(const std::string& reportID)
{
    const Parameter table;
    const Rows rows = sql::rows("select " + table.columnList() + " from " + table.source() +
                                    " where ReportID = $1 order by ParameterName",
                                {reportID})
                          .value_or(Rows());
    std::vector<Parameter> parameters(rows.count());
    for (int row = 0; row < rows.count(); ++row)
        parameters[row].load(rows, row);
    return parameters;
}

std::optional<Value> systemValue(const std::string& name)
{
    if (name == "CurrentSite")
        return host().currentSiteID;
    if (name == "CurrentLogin")
        return host().currentLogin;
    if (name == "CurrentPeriod")
        return std::to_string(host().currentPeriod);
    if (name == "CurrentEntity")
        return host().currentEntityID;
    if (name == "Today")
        return Date::today();
    // The name is tested before the fetch, so other names cost no query. If the period is not
    // found, the parameter stays unset.
    if (QZPeriod period; (name == "StartDate" || name == "EndDate") && period.fetch(host().currentPeriod))
        return Value(name == "StartDate" ? period.PeriodStart : period.PeriodEnd);
    return std::nullopt;
}

Date dayOf(const Value& dayNumber)
{
    // An expression may give a date or its day number, such as 739617 for 01-01-2026; a number out
    // of range becomes the empty date.
    return dayNumber.type() == ValueType::date ? dayNumber.asDate() : Date::ofDayNumber(dayNumber.asInt());
}

Value literalOf(const Parameter& parameter)
{
    const Value text = parameter.ParameterValue;
    return parameter.ParameterType == "Date" ? dayOf(text) : text;
}

Value asTypeOf(const Parameter& parameter, const Value& result)
{
    if (parameter.ParameterType == "Date")
        return dayOf(result);
    // Whatever is neither Date nor String is passed as a decimal.
    return result.as(parameter.ParameterType == "String" ? ValueType::text : ValueType::decimal);
}

Outcome pass(ReportEngine& report, const Parameter& parameter, const std::optional<BoundNames>& document)
{
    std::optional<Value> value;
    if (parameter.ParameterKind == "S") {
        value = systemValue(parameter.ParameterValue);
    } else if (parameter.ParameterKind == "U") {
        value = literalOf(parameter);
    } else if (parameter.ParameterKind == "E") {
        // An expression that fails without a document is skipped, since it may need one; with a
        // document, the failure is shown and ends the set-up.
        const Evaluation result = evaluate(parameter.ParameterValue, document.value_or(BoundNames()));
        if (!result.failed())
            value = asTypeOf(parameter, result.value);
        else if (document)
            return refuse("The print parameter " + parameter.ParameterName + " is wrongly set up: " + result.error,
                          MessageIcon::error);
    }
    if (value)
        report.setParameter(parameter.ParameterName, *value);
    return Outcome::proceed;
}

} // namespace

bool setUpReport(ReportEngine& report, const std::string& reportID, const std::optional<BoundNames>& document)
{
    if (!report.loadReport(fileOfReport(reportID)))
        return false;
    // Begins before the parameters are read: a failed query there looks like a report without
    // parameters, and the watch tells the two apart.
    const sql::Watch watch;
    for (const Parameter& parameter : parametersOfReport(reportID))
        if (pass(report, parameter, document) == Outcome::stop)
            return false;
    return !watch.failed();
}

} // namespace qarvo
