// The game's singleton template: Singleton<T>::getInstance() hands out one function-local
// instance of T, built on first use and destroyed at process exit. Main thread only.
#pragma once

template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T s_instance;
        return &s_instance;
    }

    Singleton() = delete;
};
