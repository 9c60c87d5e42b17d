// The type library as a host's compiler or object browser reads it.
#include "platform/ansi_text.h"
#include "platform/com/bstr.h"
#include "tests/automation/client.h"

#include <map>

namespace {

// GetDocumentation leaves the string to its caller to free. The temporary com::Bstr lives until
// Narrowed has returned a std::string of its own.
std::string Taken(BSTR text) { return Narrowed(com::TextOf(com::Bstr(text).get())); }

// MEMBERID_NIL asks for the name of the type itself, another id for that of a member.
std::string NameOf(ITypeInfo* info, MEMBERID member = MEMBERID_NIL)
{
    BSTR name = nullptr;
    info->GetDocumentation(member, &name, nullptr, nullptr, nullptr);
    return Taken(name);
}

// Peels off one pointer level per call and adds its star on the way back, so a pointer to a
// pointer to IVELMRasterTextEfx reads "IVELMRasterTextEfx**". A built-in type that the map lacks
// gives an empty name. A reference to another type has a meaning only within the info that holds
// it, which is why info is passed along.
std::string TypeName(ITypeInfo* info, const TYPEDESC& type)
{
    if (type.vt == VT_PTR) return TypeName(info, *type.lptdesc) + "*";
    if (type.vt != VT_USERDEFINED)
        return std::map<VARTYPE, std::string>{
            {VT_I2, "short"}, {VT_I4, "long"}, {VT_BOOL, "VARIANT_BOOL"}, {VT_BSTR, "BSTR"}}[type.vt];
    com::Ptr<ITypeInfo> referred;
    return SUCCEEDED(info->GetRefTypeInfo(type.hreftype, referred.put())) ? NameOf(referred.get()) : "?";
}

// Copies the structure before giving it back, since the lent one must not be read after
// ReleaseTypeAttr.
TYPEATTR AttributesOf(ITypeInfo* info)
{
    TYPEATTR* lent = nullptr;
    info->GetTypeAttr(&lent);
    const TYPEATTR attributes = *lent;
    info->ReleaseTypeAttr(lent);
    return attributes;
}

// Finds the library through the registry, as a host does, so these tests need a registered server.
// Type looks up an entry by name, and Members builds on it.
class TypeLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadRegTypeLib(LIBID_QXRASTERDLGEFXLib, 1, 0, 0, library_.put()), S_OK);
    }

    com::Ptr<ITypeInfo> Type(const std::string& name) const
    {
        com::Ptr<ITypeInfo> info;
        // GetTypeInfo fails past the last index, which ends the search. The exception then names
        // the type, where a null pointer would crash the caller.
        for (UINT index = 0; SUCCEEDED(library_->GetTypeInfo(index, info.put())); ++index)
            if (NameOf(info.get()) == name) return info;
        throw std::runtime_error("no type " + name);
    }

    // The members but for the puts, each as "DISPID name: type of the last parameter".
    std::vector<std::string> Members(const std::string& name) const
    {
        com::Ptr<ITypeInfo> info = Type(name);
        // For a dual interface, index -1 leads to its vtable form, which lists its own members
        // with their return values as last parameters. The events are a plain dispinterface: the
        // call fails and info stays as it is. Type is called again because info cannot be both the
        // source and the target.
        if (HREFTYPE vtable = 0; SUCCEEDED(info->GetRefTypeOfImplType(-1, &vtable)))
            Type(name)->GetRefTypeInfo(vtable, info.put());
        std::vector<std::string> members;
        FUNCDESC* function = nullptr;
        for (UINT index = 0; SUCCEEDED(info->GetFuncDesc(index, &function)); ++index) {
            // For a property this is the pointer that receives the value, as in "2 Bitmap: long*".
            // It needs a function with at least one parameter.
            const TYPEDESC& last = function->lprgelemdescParam[function->cParams - 1].tdesc;
            // The get and the put of a property share a DISPID and a name, so leaving out the puts
            // lists the property once.
            if (function->invkind != INVOKE_PROPERTYPUT)
                members.push_back(std::to_string(function->memid) + " " +
                                  NameOf(info.get(), function->memid) + ": " + TypeName(info.get(), last));
            info->ReleaseFuncDesc(function);
        }
        return members;
    }

private:
    com::Ptr<ITypeLib> library_;
};

TEST_F(TypeLibrary, NamesTheMembersAndTheirTypes)
{
    using testing::ElementsAre;
    EXPECT_THAT(Members("IVELMRasterDlgEfx"),
                ElementsAre("2 Bitmap: long*", "3 EnableMethodErrors: VARIANT_BOOL*",
                            "4 ShowHelpButton: VARIANT_BOOL*", "5 Gradient: IVELMRasterGradientEfx**",
                            "6 Effect: IVELMRasterEffectEfx**", "7 Transition: IVELMRasterTransitionEfx**",
                            "8 Shape: IVELMRasterShapeEfx**", "9 Text: IVELMRasterTextEfx**",
                            "73 ShowGradientDlg: short*", "74 ShowEffectDlg: short*",
                            "75 ShowTransitionDlg: short*", "76 ShowShapeDlg: short*",
                            "77 ShowTextDlg: short*", "78 UIFlags: long*",
                            "79 DialogStatus: DialogStatusConstants*"));
    EXPECT_THAT(Members("IVELMRasterTextEfx"),
                ElementsAre("1 SampleText: BSTR*", "2 TextStyle: short*", "3 Align: short*",
                            "4 WordWrap: VARIANT_BOOL*", "5 Color: OLE_COLOR*", "6 HiliteColor: OLE_COLOR*",
                            "7 EnableUseForegroundImage: VARIANT_BOOL*", "8 ForegroundBitmap: long*",
                            "9 Font: IFontDisp**", "10 ShadowXDepth: short*", "11 ShadowYDepth: short*",
                            "12 ShadowColor: OLE_COLOR*", "13 Angle: long*"));
    EXPECT_THAT(Members("_QXRasterDlgEfxEvents"), ElementsAre("1 DlgHelp: long"));
}

TEST_F(TypeLibrary, HoldsTheFlagsAndOffersOnlyTheMainClassForCreation)
{
    const std::pair<const char*, int> enumerations[] = {{"ShapeDlgConstants", 30},
                                                        {"TextDlgConstants", 15},
                                                        {"EffectDlgConstants", 25},
                                                        {"TransitionDlgConstants", 12},
                                                        {"GradientDlgConstants", 12}};
    for (const auto& [name, count] : enumerations) {
        const auto info = Type(name);
        // Ends the test on a wrong count, since GetVarDesc would fail past the end and leave flag
        // null.
        ASSERT_EQ(AttributesOf(info.get()).cVars, count) << name;
        for (int index = 0; index < count; ++index) {
            VARDESC* flag = nullptr;
            info->GetVarDesc(index, &flag);
            // The flags are single bits in order without gaps: the 30 of ShapeDlgConstants run
            // from 1 to 1 << 29, or 0x20000000.
            EXPECT_EQ(flag->lpvarValue->lVal, 1 << index) << name;
            info->ReleaseVarDesc(flag);
        }
    }
    // The flag tells a compiler or browser whether to offer the class for creation.
    for (const std::string kind : {"Dlg", "Shape", "Gradient", "Effect", "Transition", "Text"})
        EXPECT_EQ(AttributesOf(Type("VELMRaster" + kind + "Efx").get()).wTypeFlags & TYPEFLAG_FCANCREATE,
                  kind == "Dlg" ? TYPEFLAG_FCANCREATE : 0)
            << kind;
}

TEST_F(TypeLibrary, IsWhatTheObjectSaysOfItself)
{
    // A host can ask the object for its class and its default event interface without knowing the
    // library. Both answers must agree with the registered library, or the host would connect to
    // the wrong events.
    const auto classInfo = CreateServer().As<IProvideClassInfo2>();
    EXPECT_EQ(NameOf(Read(classInfo, &IProvideClassInfo::GetClassInfo).get()), "VELMRasterDlgEfx");
    GUID events{};
    EXPECT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
    EXPECT_EQ(events, AttributesOf(Type("_QXRasterDlgEfxEvents").get()).guid);
}

} // namespace
