#pragma once

#include "host/json.h"
#include "host/json_fields.h"
#include "host/json_reader.h"
#include "host/object.h"
#include "host/serializer.h"

namespace host {

// An authored object that lives for the run, owned by the asset registry. Its instanceID is the
// one written in its content file, so it is the same in every run of the same build.
class DataAsset : public Object {
  public:
    using Object::Object;

    // When the registry has loaded it (after every asset of the load has read its fields), and
    // when the registry unloads it.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // The authored fields as one object node. Derive through DataAssetFields to get both from the
    // type's Fields list.
    virtual bool ReadFields(const Json& fields, JsonReader& reader) = 0;
    virtual Json WriteFields() = 0;
};

// class Quest : public host::DataAssetFields<Quest> { ... template <class V> void Fields(V& v); };
// Base lets a family share a root: class StringGameEvent : public DataAssetFields<StringGameEvent,
// GameEvent>.
template <typename Derived, typename Base = DataAsset>
class DataAssetFields : public Base {
  public:
    using Base::Base;

    bool ReadFields(const Json& fields, JsonReader& reader) override {
        return ReadJson(reader, fields, static_cast<Derived&>(*this));
    }
    Json WriteFields() override { return ToJsonValue(static_cast<Derived&>(*this)); }
};

}  // namespace host
