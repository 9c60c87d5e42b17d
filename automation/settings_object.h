// The frame of the five settings objects. Such an object holds no settings: it is a view of one record of
// a main object, which it keeps alive.
#pragma once

#include "automation/property_types.h"
#include "automation/settings.h"
#include "automation/status_report.h"
#include "platform/com/dual.h"
#include "platform/com/error_info.h"
#include "platform/com/server.h"

// Record is the member of Settings that it shows.
template <typename Interface, auto Record, const com::ClassNames& Names>
class SettingsObject : public com::Object<com::Dual<Interface>, com::ErrorSupport<Interface>> {
public:
    // Until then, as when made by its class object, it answers every property with E_UNEXPECTED.
    void AttachParams(IUnknown* mainObject, Settings& settings)
    {
        mainObject_ = com::Ptr(mainObject);
        settings_ = &settings;
    }

protected:
    // Answers use(settings), or E_UNEXPECTED when the object shows no record.
    template <typename Use>
    HRESULT UseSettings(Use use) noexcept
    {
        return settings_ ? Guarded(com::kInterfaceAnswers, [&] { return use(*settings_); }) : E_UNEXPECTED;
    }

    // Writes read(settings) to the out parameter.
    template <typename Value, typename Read>
    HRESULT ReturnRead(Value* value, Read read) noexcept
    {
        if (FAILED(com::Return(value, Value{}))) return E_POINTER;
        return UseSettings([&](Settings& settings) { return com::Return(value, read(settings)); });
    }

    template <typename Kind, typename Field>
    HRESULT GetField(Field field, typename Kind::Type* value) noexcept
    {
        return ReturnRead(value,
                          [&](Settings& settings) { return Kind::Read((*(settings.*Record)).*field); });
    }

    // A refused value leaves the field as it is, and raises no error.
    template <typename Kind, typename Field>
    HRESULT PutField(Field field, typename Kind::Type value) noexcept
    {
        return UseSettings([&](Settings& settings) {
            const auto stored = Kind::Store(value);
            if (stored) (*(settings.*Record)).*field = *stored;
            return ReportStatus(stored ? RESULT_SUCCESS : RESULT_INVALID_PARAMETER, nullptr, false, Source());
        });
    }

    HRESULT GetImage(ImageSlot Settings::*slot, long* handle) noexcept
    {
        return ReturnRead(handle, [&](Settings& settings) { return HandleToLong((settings.*slot).Get()); });
    }

    HRESULT PutImage(ImageSlot Settings::*slot, long handle) noexcept
    {
        return UseSettings([&](Settings& settings) {
            return ReportStatus(settings.PutImage(settings.*slot, handle), nullptr, true, Source());
        });
    }

private:
    static ErrorSource Source() { return {Names.ProgId, __uuidof(Interface)}; }

    com::Ptr<IUnknown> mainObject_;
    Settings* settings_ = nullptr;
};

// The two accessors of a property that is the field of the same name in the class's Params.
#define FIELD_PROPERTY(Kind, Name)                                                                           \
    STDMETHODIMP get_##Name(property::Kind::Type* value) final                                               \
    {                                                                                                        \
        return this->template GetField<property::Kind>(&Params::Name, value);                                \
    }                                                                                                        \
    STDMETHODIMP put_##Name(property::Kind::Type value) final                                                \
    {                                                                                                        \
        return this->template PutField<property::Kind>(&Params::Name, value);                                \
    }
