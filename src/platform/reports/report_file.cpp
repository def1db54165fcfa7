#include "platform/reports/report_file.h"

#include "platform/classes/messages.h"
#include "platform/data/sql.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

#include <kainjow/mustache.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace qarvo {
namespace {

using Data = kainjow::mustache::data;

/// Escapes here, and not in the tags, so that no kind of tag lets markup through. What is empty counts as false.
Data asHtml(const Value& value)
{
    Picture picture = Picture::of(value.type());
    picture.places = value.type() == ValueType::decimal ? value.asDecimal().places() : 0;
    const std::string text = kainjow::mustache::html_escape(picture.format(value));
    return text.empty() ? Data(false) : Data(join(split(text, '\n'), "<br>"));
}

/// What forms and queries have in common: they are templates, and may take in other files of the folder.
class Template : public kainjow::mustache::basic_context<std::string> {
public:
    Template(const std::string& folder, const BoundNames& parameters) : folder_(folder), parameters_(parameters) {}

    /// Nothing if a file is missing or malformed, of which the user is told once.
    std::optional<std::string> render(const std::string& text)
    {
        kainjow::mustache::mustache mustache(text);
        mustache.set_custom_escape([](const std::string& safe) { return safe; });
        std::string result = mustache.is_valid() ? mustache.render(*this) : "";
        if (!mustache.is_valid())
            fail("A report file is malformed: " + mustache.error_message());
        return failed_ ? std::nullopt : std::optional(std::move(result));
    }

    void push(const Data* section) override { sections_.push_back(section); }
    void pop() override { sections_.pop_back(); }

    const Data* get_partial(const std::string& name) const override
    {
        if (!files_.contains(name)) {
            const auto text = readReportFile(folder_, name);
            if (!text)
                fail("The report file " + name + " cannot be read.");
            files_.emplace(name, text.value_or(""));
        }
        return &files_.at(name);
    }

protected:
    void fail(const std::string& reason) const
    {
        if (!std::exchange(failed_, true))
            message(reason, "Print", MessageIcon::error);
    }

    const std::string& folder_;
    const BoundNames& parameters_;
    std::vector<const Data*> sections_;
    // The library asks for names through const functions, and keeps pointers to the answers.
    mutable std::map<std::string, Data> values_;
    mutable bool failed_ = false;

private:
    mutable std::map<std::string, Data> files_;
};

/// A name stands for a bound parameter, never for its text; one that was not set, for null.
class Query final : public Template {
public:
    using Template::Template;

    std::optional<Rows> run(const std::string& file)
    {
        const auto statement = render(get_partial(file)->string_value());
        return statement ? sql::rows(*statement, bound_) : std::nullopt;
    }

    const Data* get(const std::string& name) const override
    {
        if (!values_.contains(name)) {
            const auto value = parameters_.find(name);
            if (value)
                bound_.push_back(*value);
            values_.emplace(name, value ? "$" + std::to_string(bound_.size()) : "null");
        }
        return &values_.at(name);
    }

private:
    mutable Parameters bound_;
};

/// A query's rows. With a column "of_LineNo" they are shared out among the enclosing rows by their LineNo, so that
/// one statement fetches the lots of all lines.
struct Details {
    std::string owner;
    std::map<std::string, Data> rowsByOwner;
};

Details detailsOf(const Rows& rows)
{
    Details details;
    for (int row = 0; row < rows.count(); ++row) {
        Data columns;
        std::string key;
        for (int column = 0; column < rows.columnCount(); ++column) {
            const std::string name = upperCase(rows.columnName(column));
            const Data value = rows.isNull(row, column) ? Data(false) : asHtml(rows.at(row, column));
            columns.set(name, value);
            if (name.starts_with("OF_")) {
                details.owner = name.substr(3);
                key = value.is_string() ? value.string_value() : "";
            }
        }
        details.rowsByOwner.try_emplace(key, Data::type::list).first->second.push_back(columns);
    }
    return details;
}

/// A name is a query's file, a column of an enclosing row, or a parameter.
class Form final : public Template {
public:
    using Template::Template;

    const Data* get(const std::string& name) const override
    {
        return name.ends_with(".sql") ? rowsOf(name) : valueOf(upperCase(name));
    }

private:
    const Data* valueOf(const std::string& name) const
    {
        for (auto section = sections_.rbegin(); section != sections_.rend(); ++section)
            if (const Data* column = (*section)->get(name))
                return column;
        const auto parameter = parameters_.find(name);
        return parameter ? &values_.emplace(name, asHtml(*parameter)).first->second : nullptr;
    }

    const Data* rowsOf(const std::string& file) const
    {
        if (!queries_.contains(file) && !failed_) {
            const auto rows = Query(folder_, parameters_).run(file);
            failed_ = !rows;
            queries_.emplace(file, detailsOf(rows.value_or(Rows())));
        }
        const Details& details = queries_[file];
        const Data* owner = valueOf(details.owner);
        const auto rows = details.rowsByOwner.find(owner && owner->is_string() ? owner->string_value() : "");
        return rows == details.rowsByOwner.end() ? nullptr : &rows->second;
    }

    mutable std::map<std::string, Details> queries_;
};

bool beginSnapshot()
{
    return sql::run("set transaction isolation level repeatable read, read only");
}

} // namespace

std::optional<std::string> readReportFile(const std::string& folder, const std::string& name)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    const fs::path file = fs::canonical(root / name, error);
    const bool isInside = !root.empty() && std::ranges::mismatch(root, file).in1 == root.end();
    if (!isInside || !fs::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream stream(file);
    std::ostringstream text;
    return text << stream.rdbuf() ? std::optional(text.str()) : std::nullopt;
}

std::optional<std::string> fillIn(const std::string& form, const std::string& folder, const BoundNames& parameters)
{
    std::optional<std::string> html;
    const bool complete = sql::transaction([&] {
        if (beginSnapshot())
            html = Form(folder, parameters).render(form);
        return html.has_value();
    });
    return complete ? html : std::nullopt;
}

} // namespace qarvo
