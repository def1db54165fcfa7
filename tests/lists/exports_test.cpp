/*
 * Calls every exported procedure the way a host would, through a function pointer looked up by
 * name, and checks that the right window opens and that Escape leaves it. A table holds the name,
 * the demo document and a callable that knows the argument types. For each row the test finds the
 * export, fills the record buffers, makes the call on a desk and compares the window's procedure
 * with the one the name leads to. The buffers must be filled before the call, since the forms take
 * their record from there and not from an argument.
 */
#include "platform/classes/module_interface.h"
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "platform/records/tools.h"
#include "platform/runtime/text.h"
#include "support/window_test.h"

#include <dlfcn.h>

#include <map>

namespace qarvo {
namespace {

using Text = const std::string&;

/// A procedure as a host would call it: by its name, with the parameters that the name's ending stands for.
struct Exported {
    // The parameter types are always given explicitly, because they decide the signature that the
    // pointer is cast to. The arguments are kept without reference or const, so a Text is stored
    // as a string of its own and does not refer to a temporary that is gone by the time of the
    // call.
    template <class... Parameters>
    static Exported taking(const char* name, const char* document, std::remove_cvref_t<Parameters>... arguments)
    {
        // Calling a function through a pointer of another type is undefined, so the types listed
        // in a row must match the procedure's exactly. The compiler cannot check this.
        return {name, document,
                [=](ExportedProcedure found) { reinterpret_cast<void (*)(Parameters...)>(found)(arguments...); }};
    }

    // Serves twice: whole for the lookup, and up to the @ as the expected window.
    const char* name;
    /// The demo document that is left in the buffers, to be changed; none for a list or a picker.
    const char* document = nullptr;
    // Rows that give only a name, or a name and a document, keep this default and are called
    // without arguments.
    std::function<void(ExportedProcedure)> callWithArguments = [](ExportedProcedure found) { found(); };
};

// In the endings after @F, s stands for short, l for int, Uc for unsigned char, sb for a Text and
// bd for a Date. So "@Fssssl" takes four shorts and an int, and "@Fsbs" a Text and a short.
std::vector<Exported> allProcedures()
{
    const Date today = Date::today();
    const auto orderLineForm = [](const char* name, const char* order) {
        return Exported::taking<short, short, short, short, int>(name, order, 0, 0, 0, 0, 0);
    };
    return {
        {"TTRANSFERORDER@F"},
        {"TRETURNORDER@F"},
        {"TTRANSFERORDERTOOLS@F"},
        {"TRETURNORDERTOOLS@F"},
        {"TTRANSFERMATERIALTOPROD@F"},
        {"TRETURNMATERIALTOWH@F"},
        {"TTRANSFERTOOLS@F"},
        {"TRETURNTOOLS@F"},
        {"TTOOLSREFURBISHING@F"},

        {"FTRANSFERORDER@F", "PTO-03-0003"},
        {"FRETURNORDER@F", "PRO-03-0003"},
        {"FTRANSFERORDERTOOLS@F", "TTO-03-0003"},
        {"FRETURNORDERTOOLS@F", "TRO-03-0003"},
        Exported::taking<short>("FTRANSFERMATERIALTOPROD@Fs", "MTP-03-0002", 0),
        Exported::taking<short>("FRETURNMATERIALTOWH@Fs", "MRP-03-0002", 0),
        Exported::taking<short>("FTRANSFERTOOL@Fs", "TTP-03-0002", 1),
        Exported::taking<short>("FRETURNTOOL@Fs", "TRP-03-0002", 1),
        {"FTOOLSREFURBISHING@F", "RF-03-0002"},

        orderLineForm("FTRANSFERORDERDTL@Fssssl", "PTO-03-0003"),
        orderLineForm("FRETURNORDERDTL@Fssssl", "PRO-03-0003"),
        orderLineForm("FTRANSFERORDERTOOLSDTL@Fssssl", "TTO-03-0003"),
        orderLineForm("FRETURNORDERTOOLSDTL@Fssssl", "TRO-03-0003"),
        {"FTRANSFERMATERIALTOPRODDTL@F", "MTP-03-0002"},
        {"FRETURNMATERIALTOWHDTL@F", "MRP-03-0002"},
        {"FTRANSFERTOOLSDTL@F", "TTP-03-0002"},
        {"FRETURNTOOLSDTL@F", "TRP-03-0002"},
        {"FTOOLSREFURBISHINGDTL@F", "RF-03-0002"},

        Exported::taking<Text>("FPS_EDITEXTRAFIELDS1@Fsb", "PTO-03-0001", "Production Transfer Order"),
        {"CHANGETOOLREFURBTRNO@F", "RF-03-0002"},
        {"CREATE_TRFORD@F"},
        Exported::taking<Text, int>("PTOTRANSFERRED@Fsbl", nullptr, "PTO-03-0002", 1),
        {"SELECTINTRANSHDR@F"},
        {"SELECTINTRANSHDRTOOLS@F"},

        Exported::taking<Text, int>("SELECTOPERNO_TRANSFER2@Fsbl", nullptr, "PLANT1", 1),
        Exported::taking<Text, Date>("SELECTTRANSFERORDER@Fsbbd", nullptr, "P", today),
        Exported::taking<Text, Date>("SELECTTRANSFERORDERTOOLS@Fsbbd", nullptr, "S", today),
        Exported::taking<Text>("SELECTPRODUCTIONORDER_TRF@Fsb", nullptr, "LINE1"),
        Exported::taking<Text>("SELECTOPERNO_TRANSFERPTO@Fsb", nullptr, "MO-1001"),
        {"SELECTOPERNO_TRANSFER@F"},
        {"SELECTMFLOCATION_TRF2@F"},
        Exported::taking<Text>("PTOITEMSUBSTITUTE@Fsb", nullptr, "BOLT"),
        Exported::taking<Text, short>("SELECTITEMPRODUCTIONPTO@Fsbs", nullptr, "MO-1001", 10),
        Exported::taking<Text, short, short>("CHOOSEITEMPRODPTO@Fsbss", nullptr, "MO-1001", 10, 0),
        {"SELECTITEMPRODUCTION@F"},
        Exported::taking<unsigned char, unsigned char>("CHOSEITEMPRODUCTION@FUcUc", nullptr, 0, 1),
        Exported::taking<short>("SELECTINITEMTOOLS@Fs", nullptr, 0),
        {"SELECTITEMTRFTOOLS@F"},
        Exported::taking<short, short>("CHOSEITEMTOOLS@Fss", nullptr, 1, 0),
        {"SELECTTOOLDTL@F"},
    };
}

/// The procedure whose window an export opens: its own, but a chooser hands over to the picker that its arguments
/// choose.
std::string procedureOpenedBy(const std::string& name)
{
    const std::map<std::string, std::string> chosen{{"CHOOSEITEMPRODPTO@Fsbss", "TINITEM"},
                                                    {"CHOSEITEMPRODUCTION@FUcUc", "SELECTITEMPRODUCTION2"},
                                                    {"CHOSEITEMTOOLS@Fss", "SELECTINITEMTOOLS"}};
    const auto found = chosen.find(name);
    // "TTRANSFERORDER@F" gives "TTRANSFERORDER"; the three choosers in the map are the exceptions.
    return found != chosen.end() ? found->second : name.substr(0, name.find('@'));
}

template <class Header, class Line>
void fillBuffers(const char* number)
{
    // A reference to the shared buffer, not a copy, so that the form called later finds the
    // record. If no header has the number, the line buffer is left alone.
    auto& header = buffer<Header>();
    if (header.fetchBy({{header.TrNo, number}}))
        buffer<Line>().fetchBy({{buffer<Line>().Sys, header.Sys}});
}

using Exports = WindowTest;

TEST_F(Exports, All49ProceduresAreFoundByNameOpenTheirWindowAndCanBeLeft)
{
    // Searches the symbols already loaded into the process, so the entry point has to be visible
    // there.
    const auto findExport = reinterpret_cast<FindExport>(dlsym(RTLD_DEFAULT, entryPointName));
    ASSERT_TRUE(findExport);
    const std::vector<Exported> procedures = allProcedures();
    ASSERT_EQ(procedures.size(), 49U);

    for (const Exported& procedure : procedures) {
        SCOPED_TRACE(procedure.name);
        const ExportedProcedure found = findExport(procedure.name);
        ASSERT_TRUE(found);
        // Starts at a value other than the expected one, so "cancelled" can only come from the
        // call.
        Response response = Response::none;
        Desk desk = clerk.open([&] {
            if (procedure.document) {
                // The same number is tried in all three pairs of tables, which saves the rows from
                // saying where their document is kept.
                fillBuffers<PSTransHdr, PSTransDtl>(procedure.document);
                fillBuffers<INTransHdr, INTransDtl>(procedure.document);
                fillBuffers<MF_ToolsRefurbishHdr, MF_ToolsRefurbishDtl>(procedure.document);
            }
            // Assigned only when the procedure returns, that is once its window is closed.
            // Therefore the response is checked after Escape and not before.
            response =
                call(procedure.document ? Request::change : Request::none, [&] { procedure.callWithArguments(found); });
        });
        EXPECT_NE(desk.title(), "");
        // A name bound to another kind's procedure would open a window too, only the wrong one.
        EXPECT_EQ(upperCase(desk.scene().windows.back()->procedure), procedureOpenedBy(procedure.name));
        // A window that stayed open would still be using this round's variables, so the test stops
        // here.
        ASSERT_FALSE(desk.key(Key::escape).isOpen());
        EXPECT_EQ(response, Response::cancelled);
    }
}

} // namespace
} // namespace qarvo
