// The field list of a currency amount, so settings records can hold one as
// { "currencyId": ..., "value": ... }.
#pragma once

#include "commons/multiplecurrencysystem/CurrencyValue.h"

namespace korvel::Commons::MultipleCurrencySystem {

template <class V>
void DescribeFields(V& v, CurrencyValue& value) {
    v("currencyId", value.currencyId);
    v("value", value.value);
}

}  // namespace korvel::Commons::MultipleCurrencySystem
