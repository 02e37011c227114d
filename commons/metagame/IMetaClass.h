// The base of every class the meta-plugin host can create by name: the host
// creates an instance first and then checks which contract it fulfils.
#pragma once

namespace korvel::Commons::MetaGame {

class IMetaClass {
public:
    virtual ~IMetaClass() = default;

protected:
    IMetaClass() = default;
    IMetaClass(const IMetaClass&) = default;
    IMetaClass& operator=(const IMetaClass&) = default;
};

}  // namespace korvel::Commons::MetaGame
