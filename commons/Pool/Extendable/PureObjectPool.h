// An extendable pool of plain objects created with their default
// constructor and handed out as shared pointers.
#pragma once

#include <memory>

#include "commons/Pool/Extendable/IPoolable.h"
#include "commons/Pool/Extendable/PoolBase.h"

namespace korvel::Commons::Pool::Extendable {

template <class T>
class PureObjectPool final : public PoolBase<std::shared_ptr<T>> {
public:
    explicit PureObjectPool(const PoolParameters& parameters,
                            BackOffPredicateType backOffPredicate = nullptr)
        : PoolBase<std::shared_ptr<T>>(parameters, std::move(backOffPredicate)) {}

protected:
    std::shared_ptr<T> CreateNew() override {
        auto element = std::make_shared<T>();
        this->RegisterNew(element);
        return element;
    }
    void Destroy(std::shared_ptr<T> element) override { this->Forget(element); }
};

}  // namespace korvel::Commons::Pool::Extendable
