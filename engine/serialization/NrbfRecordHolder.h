// A record of a known type held without naming its type: the save store keeps
// one per record it stores, so it can write any of them and hand each back as
// the very object its owner stored.
#pragma once

#include <memory>
#include <string_view>

#include "engine/serialization/NrbfRecordCodec.h"

namespace engine {

class NrbfRecordHolder {
public:
    NrbfRecordHolder() = default;
    NrbfRecordHolder(const NrbfRecordHolder&) = delete;
    NrbfRecordHolder& operator=(const NrbfRecordHolder&) = delete;
    virtual ~NrbfRecordHolder() = default;

    virtual std::string_view TypeName() const = 0;
    // The record as it is now, as a class object of the stream.
    virtual std::shared_ptr<NrbfObject> Encode() const = 0;
    // Writes the record where a value belongs, straight from its fields: the
    // same bytes as writing what Encode gives.
    virtual void Write(NrbfStreamWriter& writer, int depth) const = 0;
    // The library the record's class lives in.
    virtual std::string_view Library() const = 0;
};

template <NrbfRecord T>
class NrbfTypedRecord final : public NrbfRecordHolder {
public:
    explicit NrbfTypedRecord(std::shared_ptr<T> held) : record(std::move(held)) {}

    const std::shared_ptr<T>& Record() const { return record; }
    std::string_view TypeName() const override { return T::TypeName; }
    std::shared_ptr<NrbfObject> Encode() const override { return NrbfRecordCodec::Encode(*record); }
    void Write(NrbfStreamWriter& writer, int depth) const override {
        NrbfField<T>::EmitMember(writer, *record, depth);
    }
    std::string_view Library() const override { return NrbfField<T>::Library(); }

private:
    std::shared_ptr<T> record;
};

}  // namespace engine
